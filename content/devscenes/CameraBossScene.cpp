/*
 * Sets up a seven-part boss and a driver that exercises its entrance and the camera shaker. Build
 * creates the segments, passes their transforms to the animator head first, sets the entrance
 * timings and links the animator and a caption to the driver. Each frame the driver counts down to
 * the next replay, turns key presses into shake requests and then writes the shaker's current
 * state to the caption. Requests come before the caption is composed, so it reads the state after
 * them.
 */
#include "content/devscenes/CameraBossScene.h"

#include <fmt/format.h>
#include <memory>

#include "content/devscenes/DevAddresses.h"
#include "content/devscenes/DevSceneKit.h"
#include "content/devscenes/RigTargets.h"
#include "content/devscenes/WeaponRigTemplates.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NeonShapes.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/Rezal/BossAnimator.h"
#include "game/Rezal/CameraShaker.h"

namespace content {
namespace {
using engine::GameObject;
using engine::Vector3;

// Replays the entrance every few seconds, answers the shake keys and captions the shake.
class ShakeRigDriver : public engine::Behaviour {
 public:
  engine::Ref<Rezal::BossAnimator> boss;
  engine::Ref<engine::TextMesh> caption;
  float replayEvery = 5.0f;

 protected:
  void Update() override {
    replay_ -= engine::Time::deltaTime();
    if (replay_ <= 0.0f) {
      // The first replay comes after the 1 s that replay_ starts with, later ones every
      // replayEvery seconds.
      replay_ = replayEvery;
      if (auto* b = boss.Get()) b->ResetAndExecuteSequence();
    }
    Rezal::CameraShaker* shaker = Rezal::CameraShaker::Instance();
    // Without a shaker the keys and the caption are skipped, but the replay above has already had
    // its turn.
    if (!shaker) return;
    const engine::InputState& input = engine::Engine::Current().input();
    auto pressed = [&](const char* key) { return input.WasPressedThisFrame(engine::InputDevice::Keyboard, key); };
    // Separate tests, not a chain: keys pressed in the same frame all send their request, in the
    // order 1, 2, 3.
    if (pressed("1")) shaker->RequestShake(0.6f, 0.25f, false);
    if (pressed("2")) shaker->RequestShake(0.3f, 0.05f, false);
    // The curve runs from 1 at time 0 to 0 at time 1, so this shake eases out instead of stopping
    // abruptly.
    if (pressed("3")) shaker->RequestShake(1.2f, 0.4f, true, engine::AnimationCurve::EaseInOut(0, 1, 1, 0));
    std::string text = "SHAKE  none";
    // Both tests are needed: the shaker may hold no shake, or one whose time has run out, and
    // either way the text stays at none.
    if (const auto& s = shaker->currentShake(); s && s->RemainingTime > 0.0f)
      text = fmt::format("SHAKE  {}  intensity {:.2f}  {:.2f} s left", s->IsPriority ? "PRIORITY" : "ordinary",
                         s->Intensity, s->RemainingTime);
    // Sets the text only when it differs, so an idle caption is not rewritten every frame.
    if (auto* c = caption.Get(); c && c->text() != text) c->SetText(text);
  }

 private:
  float replay_ = 1.0f;
};

void Build() {
  RegisterWeaponRigTemplates();
  ShakeThisCamera(
      BuildRigFrame("BOSS ANIMATOR + CAMERA SHAKER", "SPACE replays the entrance  //  1 ordinary, 2 weak, 3 priority shake"));

  GameObject& root = engine::CreateObject("Boss");
  engine::TransformOf(root).SetPosition({-6.0f, 0.0f, 0});
  // Kinematic, so gravity and contact forces do not move the boss and its motion comes from code.
  engine::AddComponentTo<engine::Rigidbody2D>(root).SetBodyType(engine::RigidbodyType2D::Kinematic);
  // The sprites are made once, before the loop, and the six body segments share one.
  const auto head = engine::MakeNeonPolygon(engine::Star(6, 0.9f, 0.55f), engine::palette::kViolet, 128);
  const auto body = engine::MakeNeonPolygon(engine::RegularPolygon(6, 0.7f), engine::palette::kViolet, 128);
  const auto core = engine::MakeNeonPolygon(engine::RegularPolygon(12, 0.2f), engine::Color::white, 32);
  std::vector<engine::Ref<engine::Transform>> segments;
  for (int i = 0; i < 7; ++i) {
    GameObject& seg = engine::CreateObject("Segment", &engine::TransformOf(root));
    engine::TransformOf(seg).SetLocalPosition({-1.05f * static_cast<float>(i), 0, 0});
    // The head keeps full size and the body tapers: segment 1 is 0.9 - 0.06 = 0.84 and segment 6
    // is 0.9 - 0.36 = 0.54. Segments sit 1.05 apart, so the last lies 6.3 behind the head.
    const float s = i == 0 ? 1.0f : 0.9f - 0.06f * static_cast<float>(i);
    engine::TransformOf(seg).SetLocalScale({s, s, 1});
    auto& r = engine::AddComponentTo<engine::SpriteRenderer>(seg);
    r.SetSprite(i == 0 ? head : body);
    // Sorting falls from 10 at the head to 4 at the tail, so each segment overlaps the one behind
    // it; the core's 11 keeps it above the head.
    r.SetSortingOrder(10 - i);
    if (i == 0) {
      auto& c = engine::AddComponentTo<engine::SpriteRenderer>(
          engine::CreateObject("Core", &engine::TransformOf(seg)));
      c.SetSprite(core);
      c.SetSortingOrder(11);
    }
    segments.emplace_back(&engine::TransformOf(seg));
  }
  auto& boss = engine::AddComponentTo<Rezal::BossAnimator>(root);
  boss.bodySegments = segments;
  boss.waveAmplitude = 0.35f;
  // These three delays are repeated in the label below as ring, shake and push; change both
  // together.
  boss.effectDelay = 0.2f;
  boss.shakeDelay = 0.4f;
  boss.moveDelay = 0.6f;
  boss.moveSpeed = 2.5f;
  boss.shakeIntensity = 25.0f;  // a quarter of a unit
  boss.shakeDuration = 0.5f;
  boss.useCurve = true;
  boss.effectToSpawn = engine::Engine::Current().assets().LoadTemplate(dev::kBossArrival);
  // The first segment is the head, so the arrival effect appears there and not at the tail.
  boss.effectSpawnPoint = segments.front();
  Label("ENTRANCE: reset -> ring at 0.2 s -> shake at 0.4 s -> push at 0.6 s", {0, 5.4f, 0}, 0.3f,
        engine::palette::kCyan);

  auto& driver = engine::AddComponentTo<ShakeRigDriver>(engine::CreateObject("ShakeRig"));
  driver.boss = &boss;
  // Starts with the same text the driver composes when idle, so nothing is rewritten until a shake
  // begins.
  driver.caption = &Label("SHAKE  none", {0, -5.6f, 0}, 0.32f, engine::palette::kAmber);
}

}  // namespace

void RegisterCameraBossScene() { engine::ContentRegistry::RegisterScene(dev::kCameraBossScene, Build); }

}  // namespace content
