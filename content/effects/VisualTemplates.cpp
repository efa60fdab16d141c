/*
 * Registers five template builders by asset address. Each builder is handed a root object and adds
 * the components and settings of one effect to it. Art is looked up when a builder runs, not when
 * it is registered, so registration itself needs no loaded sprites. The sorting orders rank the
 * results from dash (11) through shard, ring and bolt up to the damage label (60).
 */
#include "content/effects/VisualTemplates.h"

#include <memory>
#include <vector>

#include "engine/core/AssetAddress.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Material.h"
#include "engine/core/ObjectCalls.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Visual/DebugDamageText.h"
#include "game/Visual/ExpandingRingEffect.h"
#include "game/Visual/LightningBoltVisual.h"
#include "game/Visual/RandomProjectile.h"
#include "game/Visual/RingRenderer.h"

namespace VisualTemplates {
namespace {

using engine::palette::kCyan;

// Without a current engine the result is null, and the templates are then built without their art.
std::shared_ptr<const engine::Sprite> Art(const char* address) {
  engine::Engine* e = engine::Engine::TryCurrent();
  return e ? e->assets().LoadSprite(address) : nullptr;
}

// The bolt sheet holds four frames side by side.
std::vector<std::shared_ptr<const engine::Sprite>> BoltFrames(
    const std::shared_ptr<const engine::Sprite>& sheet) {
  std::vector<std::shared_ptr<const engine::Sprite>> frames;
  // A missing sheet gives no frames, so the bolt gets an empty list.
  if (!sheet || !sheet->texture) return frames;
  // A sheet 256 wide that starts at x 0 gives w = 64 and frames at x 0, 64, 128 and 192.
  const float w = sheet->rect.width / 4.0f;
  for (int i = 0; i < 4; ++i) {
    // Copying the sheet keeps its texture and other settings; only the region differs from frame
    // to frame.
    auto frame = std::make_shared<engine::Sprite>(*sheet);
    frame->rect =
        engine::Rect(sheet->rect.x + w * static_cast<float>(i), sheet->rect.y, w, sheet->rect.height);
    frame->svgSource = nullptr;  // a region of the sheet, not the whole picture
    frames.push_back(std::move(frame));
  }
  return frames;
}

void BuildBolt(engine::GameObject& root) {
  auto& line = engine::AddComponentTo<engine::LineRenderer>(root);
  auto material = std::make_shared<engine::Material>("LightningBolt");
  material->SetTexture("_MainTex", Addresses::kBoltArt);
  material->SetColor("_Color", engine::Color::white);
  line.SetSharedMaterial(std::move(material));
  line.SetWidths(0.45f, 0.45f);
  line.SetBlendMode(engine::BlendMode::Additive);
  line.SetSortingOrder(20);
  auto& bolt = engine::AddComponentTo<rezal::LightningBoltVisual>(root);
  bolt.animationSprites = BoltFrames(Art(Addresses::kBoltArt));
}

void BuildRing(engine::GameObject& root) {
  auto& ring = engine::AddComponentTo<RingRenderer>(root);
  ring.SetSortingOrder(15);
  auto& effect = engine::AddComponentTo<REZAL::ExpandingRingEffect3D>(root);
  effect.duration = 1.2f;
  effect.radiusMultiplier = 1.5f;
  // The ring thins as it ages: halfway through its life the thickness is 0.075.
  effect.thicknessOverLifetime = engine::AnimationCurve::Linear(0.0f, 0.12f, 1.0f, 0.03f);
  const engine::GradientColorKey colours[] = {{engine::Color::white, 0.0f}, {kCyan, 0.35f}, {kCyan, 1.0f}};
  // Opacity falls slowly at first and then fast: 0.9 at half the lifetime, 0.45 at three quarters,
  // 0 at the end.
  const engine::GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.9f, 0.5f}, {0.0f, 1.0f}};
  effect.colorOverLifetime.SetKeys(colours, alphas);
}

void BuildDamageLabel(engine::GameObject& root) {
  auto& text = engine::AddComponentTo<engine::TextMesh>(root);
  text.SetFontAddress("Fonts/Mono");
  text.SetFontSize(0.22f);
  text.SetAlignment(engine::TextAlignment::Center);
  text.SetSortingOrder(60);
  text.SetColor(engine::Color::white);
  engine::AddComponentTo<DebugDamageText>(root);
}

void BuildShard(engine::GameObject& root) {
  engine::TransformOf(root).SetLocalScale({0.45f, 0.45f, 1.0f});
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(root);
  sprite.SetSprite(Art(Addresses::kShardArt));
  sprite.SetSortingOrder(12);
  sprite.material()->SetFloat("_GlowAmount", 0.6f);
  engine::AddComponentTo<REZAL::RandomProjectile>(root);
}

// Only a sprite, with no behaviour of its own, so whoever spawns a dash must place it.
void BuildDash(engine::GameObject& root) {
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(root);
  sprite.SetSprite(Art(Addresses::kDashArt));
  sprite.SetSortingOrder(11);
}

}  // namespace

void Register() {
  const auto add = [](const char* address, engine::TemplateBuilder builder) {
    // An address that can't be normalized is passed over silently. The lookup uses the normalized
    // key, so a second call finds the earlier entry and leaves it alone.
    const auto key = engine::AssetAddress::Normalize(address);
    if (key && engine::ContentRegistry::FindTemplate(*key) == nullptr)
      engine::ContentRegistry::RegisterTemplate(address, std::move(builder));
  };
  add(Addresses::kLightningBolt, BuildBolt);
  add(Addresses::kExpandingRing, BuildRing);
  add(DebugDamageText::kTemplateAddress, BuildDamageLabel);
  add(Addresses::kDataShard, BuildShard);
  add(Addresses::kDash, BuildDash);
}

}  // namespace VisualTemplates
