/*
 * Registers two short hit flashes, each an additive sprite on a child object with a BurstFlash on
 * the root that times it. Both builders go through Flash and take their sprite from one shared set
 * of shapes.
 */
#include "content/prefabs/WeaponHitEffects.h"

#include <memory>

#include "content/areaattacks/AreaAttackEffects.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/math/Color.h"
#include "engine/render/BlendMode.h"
#include "engine/render/NeonShapes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

namespace content {
namespace {
constexpr engine::Color kHot(1.0f, 0.55f, 0.2f, 1.0f);
constexpr engine::Color kToxic(0.45f, 1.0f, 0.35f, 1.0f);

// Rasterised once per run and shared by every hit.
struct HitShapes {
  std::shared_ptr<const engine::Sprite> hotRing = engine::MakeNeonRing(0.8f, 0.1f, kHot, 128);
  std::shared_ptr<const engine::Sprite> toxicDrop =
      engine::MakeNeonPolygon(engine::RegularPolygon(3, 0.7f, 90.0f), kToxic, 64);
};
const HitShapes& Shapes() {
  // Built on the first call, so the shapes are drawn when the first effect is built and not at
  // registration.
  static const HitShapes shapes;
  return shapes;
}

void Flash(engine::GameObject& root, std::shared_ptr<const engine::Sprite> sprite, float duration,
           float scale) {
  auto& f = engine::AddComponentTo<BurstFlash>(root);
  f.duration = duration;
  f.startScale = 0.4f;
  engine::GameObject& look = engine::CreateObject("Look", &engine::TransformOf(root));
  // The size is set on the child, which leaves the root's own scale free.
  engine::TransformOf(look).SetLocalScale({scale, scale, 1.0f});
  auto& r = engine::AddComponentTo<engine::SpriteRenderer>(look);
  // Moves only this function's own copy of the pointer; the shared shape stays alive for later
  // hits.
  r.SetSprite(std::move(sprite));
  r.SetBlendMode(engine::BlendMode::Additive);
  // Above the shots at 20 and the targets at 10.
  r.SetSortingOrder(31);
}
}  // namespace

void RegisterWeaponHitEffects() {
  engine::ContentRegistry::RegisterTemplate(
      Addresses::kExplosionHitEffect, [](engine::GameObject& g) { Flash(g, Shapes().hotRing, 0.25f, 0.6f); });
  engine::ContentRegistry::RegisterTemplate(
      Addresses::kPoisonHitEffect, [](engine::GameObject& g) { Flash(g, Shapes().toxicDrop, 0.3f, 0.35f); });
}

}  // namespace content
