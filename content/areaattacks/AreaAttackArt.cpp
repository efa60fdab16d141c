/*
 * Builds the area attacks and their effects in code, with one builder for each kind of object, and
 * hands the builders to the content registry under their addresses. A builder adds the attack
 * component to the root, hangs child objects with sprites or colliders below it, and points the
 * component at the parts it will drive. Sprites come from one shared set of shapes. An attack
 * refers to its effects through their own templates, looked up by address, so those are registered
 * ahead of the attacks that use them.
 */
#include "content/areaattacks/AreaAttackArt.h"

#include <memory>
#include <string>

#include "content/areaattacks/AreaAttackEffects.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NeonShapes.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Function/CombatAssets.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/Visual/LightningBoltVisual.h"
#include "game/Weapon/AttackType/CorrosionBase.h"
#include "game/Weapon/AttackType/ElectricBase.h"
#include "game/Weapon/AttackType/ExplosionBase.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;

using engine::palette::kCyan;
constexpr Color kHot(0.85f, 1.0f, 1.0f, 1.0f);       // the burst's hot centre
constexpr Color kToxic(0.235f, 1.0f, 0.784f, 1.0f);  // #3CFFC8 corrosion, green-cyan
constexpr Color kBoltWhite(0.92f, 1.0f, 1.0f, 1.0f);

// Rasterised once per run: the shapes are shared by every instance.
struct Shapes {
  // The gauge and edge rings leave a small margin inside their sprites; the scales given where
  // they are drawn make up for it.
  std::shared_ptr<const engine::Sprite> edgeRing = engine::MakeNeonRing(0.94f, 0.02f, kCyan, 512);
  std::shared_ptr<const engine::Sprite> gauge = engine::MakeNeonRing(0.9f, 0.05f, kCyan, 256);
  std::shared_ptr<const engine::Sprite> burstRing = engine::MakeNeonRing(0.85f, 0.12f, kCyan, 256);
  std::shared_ptr<const engine::Sprite> thinRing = engine::MakeNeonRing(0.85f, 0.06f, kCyan, 256);
  std::shared_ptr<const engine::Sprite> hotCore = engine::MakeNeonRing(0.22f, 0.42f, kHot, 256);
  std::shared_ptr<const engine::Sprite> spark =
      engine::MakeNeonPolygon(engine::Star(4, 0.9f, 0.25f), kBoltWhite, 64);
  std::shared_ptr<const engine::Sprite> grenade =
      engine::MakeNeonPolygon(engine::RegularPolygon(4, 0.8f, 45.0f), kCyan, 64);
  std::shared_ptr<const engine::Sprite> grenadeCore =
      engine::MakeNeonPolygon(engine::RegularPolygon(4, 0.5f, 45.0f), kHot, 64);
  std::shared_ptr<const engine::Sprite> fieldRing = engine::MakeNeonRing(0.9f, 0.04f, kToxic, 256);
  std::shared_ptr<const engine::Sprite> fieldFill =
      engine::MakeNeonRing(0.45f, 0.9f, Color(kToxic.r, kToxic.g, kToxic.b, 0.06f), 128);
  std::shared_ptr<const engine::Sprite> wave = engine::MakeNeonRing(0.88f, 0.08f, kToxic, 256);
  std::shared_ptr<const engine::Sprite> hexMark =
      engine::MakeNeonPolygon(engine::RegularPolygon(6, 0.8f, 90.0f), kToxic, 64);
  std::shared_ptr<const engine::Sprite> pullRing =
      engine::MakeNeonRing(0.7f, 0.03f, Color(kCyan.r, kCyan.g, kCyan.b, 0.5f), 128);
};
// The static is built on the first call, so nothing is rasterised until a template needs art, and
// later calls return the same set.
const Shapes& Art() {
  static const Shapes shapes;
  return shapes;
}

// Adds a child that carries one sprite, so its scale multiplies with whatever the parent is scaled
// to. The tint is white because the colours are already in the shapes; only alpha varies. The
// renderer is returned so that a caller can still change the tint.
engine::SpriteRenderer& Sprite(GameObject& parent, const char* name, std::shared_ptr<const engine::Sprite> s,
                               float scale, int order, float alpha = 1.0f) {
  GameObject& g = engine::CreateObject(name, &engine::TransformOf(parent));
  engine::TransformOf(g).SetLocalScale({scale, scale, 1.0f});
  auto& r = engine::AddComponentTo<engine::SpriteRenderer>(g);
  r.SetSprite(std::move(s));
  r.SetSortingOrder(order);
  r.SetColor({1.0f, 1.0f, 1.0f, alpha});
  return r;
}

// Called from inside the builders, so a clip is requested when its template is built and not when
// it is registered.
Velkor::SoundManager::Clip Sound(const char* address) {
  return Singleton<ResourceLoader>::instance()->LoadAudio(address);
}

// One explosion area: a trigger circle of diameter 1 (the area's scale sizes it), a dim
// edge ring and the wait gauge that fills toward it.
void BuildExplosionArea(GameObject& root) {
  auto& c = engine::AddComponentTo<engine::CircleCollider2D>(root);
  c.SetRadius(0.5f);
  c.SetIsTrigger(true);
  // The scale undoes the ring's margin: 0.94 × 1.06 is about 1, so the drawn edge lies on the rim
  // of the collider, whose diameter is 1.
  Sprite(root, "Edge", Art().edgeRing, 1.06f, 4, 0.35f);
  GameObject& indicator = engine::CreateObject("WaitIndicator", &engine::TransformOf(root));
  // Starts at zero so that the gauge is invisible until the wait begins. At scale 1 the gauge
  // reaches the edge ring, since 0.9 × 1.11 is about 1.
  engine::TransformOf(indicator).SetLocalScale({0.0f, 0.0f, 0.0f});
  Sprite(indicator, "Gauge", Art().gauge, 1.11f, 3, 0.8f);
  auto& area = engine::AddComponentTo<ExplosionArea>(root);
  // The area drives the collider and the indicator through these two pointers, and both belong to
  // the same object tree.
  area.areaCollider = &c;
  area.explosionWaitIndicator = &indicator;
}

// An expanding ring with a hot centre; the extra bursts are thinner and smaller.
void BuildBurst(GameObject& root, bool extra) {
  // The flash sits on the root, so ring and core grow together as one.
  auto& flash = engine::AddComponentTo<BurstFlash>(root);
  flash.duration = extra ? 0.3f : 0.4f;
  flash.startScale = 0.3f;
  // The main ring ends at 0.85 × 1.1 × 1.05, about 0.98 of the area, just inside its edge; the
  // extra one ends at about 0.84.
  flash.endScale = extra ? 0.9f : 1.05f;
  Sprite(root, "Ring", extra ? Art().thinRing : Art().burstRing, 1.1f, 20);
  Sprite(root, "Core", Art().hotCore, extra ? 0.35f : 0.5f, 21);
}

// Both kinds share the effects and sounds set first. The scaler stays empty here, because the
// areas with their colliders are a template of their own. Only a grenade goes past the early
// return and gets a visible body.
void BuildExplosion(GameObject& root, bool grenade) {
  auto& e = engine::AddComponentTo<ExplosionBase>(root);
  GameObject& scaler = engine::CreateObject("Scaler", &engine::TransformOf(root));
  e.scaler = &engine::TransformOf(scaler);
  e.explosionEffectTemplate = CombatTemplate(Addresses::kExplosionEffect);
  e.explosionEffectAdditionalTemplate = CombatTemplate(Addresses::kExplosionAdditionalEffect);
  e.dict_Audio[Enum_AttackEvent::Explosion_GaugeEnd] = Sound(Addresses::kExplosionSound);
  e.dict_Audio[Enum_AttackEvent::Explosion_Hit] = Sound(Addresses::kHitSound);
  if (!grenade) return;
  e.SetGrenade(true);
  // Shell and light hang under one body object so that the animation can move both through a
  // single transform.
  GameObject& body = engine::CreateObject("Body", &engine::TransformOf(root));
  Sprite(body, "Shell", Art().grenade, 0.45f, 12);
  Sprite(body, "Light", Art().grenadeCore, 0.22f, 13);
  e.animRoot = &engine::TransformOf(body);
  e.grenade_chargeSound = Sound(Addresses::kGrenadeChargeSound);
  e.grenade_explosionSound = Sound(Addresses::kExplosionSound);
}

// A bolt: the zigzag line, its wide faint glow, fading over 0.2 s.
void BuildBolt(GameObject& root) {
  // The bright line draws at order 30 over its glow at 29.
  auto& line = engine::AddComponentTo<engine::LineRenderer>(root);
  line.SetWidths(0.07f, 0.05f);
  line.SetColors(kBoltWhite, kCyan);
  line.SetSortingOrder(30);
  // The glow is a second line on a child object, about four times as wide (0.3 against 0.07). The
  // bolt component is given a pointer to it so that both lines can follow the same zigzag.
  GameObject& glowObject = engine::CreateObject("Glow", &engine::TransformOf(root));
  auto& glow = engine::AddComponentTo<engine::LineRenderer>(glowObject);
  glow.SetWidths(0.3f, 0.22f);
  glow.SetColors({kCyan.r, kCyan.g, kCyan.b, 0.28f}, {kCyan.r, kCyan.g, kCyan.b, 0.18f});
  glow.SetSortingOrder(29);
  engine::AddComponentTo<JaggedBolt>(root).glow = &glow;
  engine::AddComponentTo<rezal::LightningBoltVisual>(root).lifetime = 0.2f;
}

// Serves both the electric and the static weapon. The object has no art of its own: what is seen
// comes from the bolt and hit effect templates.
void BuildElectric(GameObject& root) {
  auto& e = engine::AddComponentTo<ElectricBase>(root);
  e.lightningVisualTemplate = CombatTemplate(Addresses::kLightningEffect);
  e.hitEffectTemplate = CombatTemplate(Addresses::kElectricHitEffect);
  e.dict_Audio[Enum_AttackEvent::Electric_Shot] = Sound(Addresses::kElectricSound);
}

// The field: its collider and ring under the scaler, the pulse wave growing to the ring.
void BuildCorrosion(GameObject& root, bool poison) {
  auto& c = engine::AddComponentTo<CorrosionBase>(root);
  GameObject& scaler = engine::CreateObject("Scaler", &engine::TransformOf(root));
  GameObject& area = engine::CreateObject("Area", &engine::TransformOf(scaler));
  // The layer goes on the child that holds the collider, not on the root, because collisions are
  // filtered by the collider's own object.
  engine::SetLayer(area, engine::LayerMask::NameToLayer("PlayerAttack"));
  auto& col = engine::AddComponentTo<engine::CircleCollider2D>(area);
  col.SetRadius(0.5f);
  col.SetIsTrigger(true);
  Sprite(area, "Fill", Art().fieldFill, 1.0f, 1, 0.3f);
  // As with the explosion gauge, 0.9 × 1.11 is about 1, so the ring marks the collider's rim at
  // any scale.
  Sprite(area, "Ring", Art().fieldRing, 1.11f, 2, 0.7f);
  // The scaler and areaScaler fields point at the same transform, so a change through either one
  // resizes collider, fill and ring together.
  c.scaler = &engine::TransformOf(scaler);
  c.areaCollider = &col;
  c.areaScaler = &engine::TransformOf(scaler);
  c.waveIndicatorTemplate = CombatTemplate(Addresses::kCorrosionWaveEffect);
  c.dict_Audio[Enum_AttackEvent::Corrision_GaugeEnd] = Sound(Addresses::kCorrosionSound);
  // The flag is the only difference between the poison and corrosion templates.
  if (poison) c.SetPoison(true);
}
}  // namespace

// Safe to call repeatedly: the flag lasts for the whole process, so the weapon registration and
// the demo scene can both call this and the second call does nothing.
void RegisterAreaAttackTemplates() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  using engine::ContentRegistry;
  ContentRegistry::RegisterTemplate(ExplosionBase::kAreaTemplateAddress, BuildExplosionArea);
  ContentRegistry::RegisterTemplate(Addresses::kExplosionEffect, [](GameObject& g) { BuildBurst(g, false); });
  ContentRegistry::RegisterTemplate(Addresses::kExplosionAdditionalEffect,
                                    [](GameObject& g) { BuildBurst(g, true); });
  ContentRegistry::RegisterTemplate(Addresses::kExplosionWeapon,
                                    [](GameObject& g) { BuildExplosion(g, false); });
  ContentRegistry::RegisterTemplate(Addresses::kGrenadeWeapon,
                                    [](GameObject& g) { BuildExplosion(g, true); });
  ContentRegistry::RegisterTemplate(Addresses::kLightningEffect, BuildBolt);
  // Sets only the duration and the start scale; the end scale stays at the component's default.
  ContentRegistry::RegisterTemplate(Addresses::kElectricHitEffect, [](GameObject& g) {
    auto& f = engine::AddComponentTo<BurstFlash>(g);
    f.duration = 0.2f;
    f.startScale = 0.5f;
    Sprite(g, "Spark", Art().spark, 0.7f, 31);
  });
  ContentRegistry::RegisterTemplate(Addresses::kElectricWeapon, BuildElectric);
  ContentRegistry::RegisterTemplate(Addresses::kStaticWeapon, BuildElectric);
  ContentRegistry::RegisterTemplate(Addresses::kCorrosionWaveEffect, [](GameObject& g) {
    auto& r = engine::AddComponentTo<engine::SpriteRenderer>(g);
    r.SetSprite(Art().wave);
    r.SetSortingOrder(3);
    // Starts with no width or height, so the wave is unseen until the field that spawned it makes
    // it grow.
    engine::TransformOf(g).SetLocalScale({0.0f, 0.0f, 1.0f});
  });
  ContentRegistry::RegisterTemplate(Addresses::kCorrosionWeapon,
                                    [](GameObject& g) { BuildCorrosion(g, false); });
  ContentRegistry::RegisterTemplate(Addresses::kPoisonWeapon, [](GameObject& g) { BuildCorrosion(g, true); });
  // Order 15 puts the mark above the field's ring at 2, so stacks stay readable inside the area.
  ContentRegistry::RegisterTemplate(Addresses::kCorrosionMark,
                                    [](GameObject& g) { Sprite(g, "Hex", Art().hexMark, 0.4f, 15, 0.9f); });
  ContentRegistry::RegisterTemplate(Addresses::kDustExplosionEffect, [](GameObject& g) {
    auto& f = engine::AddComponentTo<BurstFlash>(g);
    f.duration = 0.35f;
    // Reuses the cyan burst ring with a greener tint. The colour is set on this renderer, so the
    // shared sprite and the other bursts keep theirs.
    Sprite(g, "Ring", Art().burstRing, 1.6f, 20).SetColor({0.3f, 1.0f, 0.8f, 1.0f});
  });
  // Pull and push share one ring and differ in size, 1.0 against 1.2.
  ContentRegistry::RegisterTemplate(ExplosionArea::kVacuumEffectAddress,
                                    [](GameObject& g) { Sprite(g, "Pull", Art().pullRing, 1.0f, 2, 0.6f); });
  ContentRegistry::RegisterTemplate(ExplosionArea::kBlowEffectAddress,
                                    [](GameObject& g) { Sprite(g, "Push", Art().pullRing, 1.2f, 2, 0.6f); });
}

}  // namespace content
