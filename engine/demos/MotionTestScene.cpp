/*
 * Builds a scene that moves by itself through three separate systems: tweens, particles and an
 * animator. Build creates the objects through Shape and Sparks, then starts endless tweens on them
 * and gives the pickup a controller made in code. The pickup's path is the longest: its clip
 * raises an event, the binding made at registration turns that into a Sparkle call, and Sparkle
 * emits from the particle system on a child object. The event name and the curve's start height
 * appear in more than one place and have to stay equal.
 */
#include "engine/demos/MotionTestScene.h"

#include <memory>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ContentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NeonShapes.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The palette of the art style sheet.
constexpr Color kBackground = palette::kFieldStage;
using palette::kCyan;
using palette::kMagenta;
using palette::kRedOrange;
constexpr Color kByteYellow = palette::kYellow;

// The position and scale are local, so under a parent they combine with the parent's. The sprite
// is taken by value and moved into the renderer.
SpriteRenderer& Shape(const char* name, std::shared_ptr<const Sprite> sprite, Vector3 at, float scale,
                      Transform* parent = nullptr) {
  GameObject& g = engine::CreateObject(name, parent);
  engine::TransformOf(g).SetLocalPosition(at);
  engine::TransformOf(g).SetLocalScale({scale, scale, 1.0f});
  auto& r = engine::AddComponentTo<SpriteRenderer>(g);
  r.SetSprite(std::move(sprite));
  return r;
}

// Sets up a particle system with no continuous emission, so sparks come only from bursts or from
// Emit calls. The fixed seed is there to make runs repeatable. The object is active again on
// return, so whatever a caller changes afterwards is applied to a system that is already awake.
ParticleSystem& Sparks(GameObject& g, Color tint, bool playOnAwake) {
  // Switched off while the component is added and filled in, so that it wakes at the end with
  // playOnAwake and the other settings in place, not with defaults.
  engine::SetActive(g, false);
  auto& ps = engine::AddComponentTo<ParticleSystem>(g);
  ps.randomSeed = 1234;
  ps.main.playOnAwake = playOnAwake;
  ps.main.duration = 1.0f;
  ps.main.startLifetime = {0.5f, 0.9f};
  ps.main.startSpeed = {1.5f, 4.0f};
  ps.main.startSize = {0.15f, 0.4f};
  ps.main.startColorMin = tint;
  ps.main.startColorMax = Color::white;
  // Sparks already in flight stay where they are in the world instead of following an emitter that
  // moves, as the bobbing pickup does.
  ps.main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps.emission.rateOverTime = 0.0f;
  ps.shape.shapeType = ParticleSystemShapeType::Circle;
  ps.shape.radius = 0.2f;
  ps.sizeOverLifetime.enabled = true;
  ps.colorOverLifetime.enabled = true;
  // The colour keys stay white and leave the start tint as it is; only alpha changes, from 1
  // through 0.8 at half life to 0 at the end.
  const GradientColorKey colours[] = {{Color::white, 0.0f}, {Color::white, 1.0f}};
  const GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.8f, 0.5f}, {0.0f, 1.0f}};
  ps.colorOverLifetime.color.SetKeys(colours, alphas);
  auto& r = engine::AddComponentTo<ParticleSystemRenderer>(g);
  r.SetSortingOrder(10);
  engine::SetActive(g, true);
  return ps;
}

std::shared_ptr<AnimatorController> PickupController() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "pickup_idle";
  clip->length = 1.2f;
  clip->loop = true;
  // These heights are absolute, not offsets, so -2.0 has to match the y at which Build places the
  // pickup. The first and last keys are equal, which lets the loop repeat without a jump.
  clip->SetCurve("", "Transform", "localPosition.y",
                 AnimationCurve{{0.0f, -2.0f, 0, 0}, {0.6f, -1.6f, 0, 0}, {1.2f, -2.0f, 0, 0}});
  clip->SetCurve("", "SpriteRenderer", "color.a",
                 AnimationCurve{{0.0f, 0.75f, 0, 0}, {0.6f, 1.0f, 0, 0}, {1.2f, 0.75f, 0, 0}});
  AnimationEvent sparkle;
  // Halfway through the clip, when the height curve peaks at -1.6. The function name has to match
  // the one registered in RegisterMotionTestScene, and the 14 ends up as the number of sparks.
  sparkle.time = 0.6f;
  sparkle.functionName = "Sparkle";
  sparkle.intParameter = 14;
  clip->AddEvent(sparkle);
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "Pickup";
  controller->AddState("Idle", clip);
  return controller;
}

void Build() {
  GameObject& camObject = engine::CreateObject("Main Camera");
  engine::SetTag(camObject, Camera::kMainCameraTag);
  engine::TransformOf(camObject).SetPosition({0, 0, -10});
  auto& cam = engine::AddComponentTo<Camera>(camObject);
  cam.SetOrthographicSize(5.0f);
  cam.SetBackgroundColor(kBackground);

  // The faint circuit grid of the field, a line a world unit.
  GameObject& grid = engine::CreateObject("Grid");
  const Color gridColor = palette::WithAlpha(kCyan, 0.07f);
  for (int i = -9; i <= 9; ++i) {
    auto& line =
        engine::AddComponentTo<LineRenderer>(engine::CreateObject("Column", &engine::TransformOf(grid)));
    line.SetPositions({{static_cast<float>(i), -5.5f, 0.0f}, {static_cast<float>(i), 5.5f, 0.0f}});
    line.SetWidths(0.015f, 0.015f);
    line.SetColors(gridColor, gridColor);
    line.SetSortingOrder(-10);
  }
  for (int j = -5; j <= 5; ++j) {
    auto& line =
        engine::AddComponentTo<LineRenderer>(engine::CreateObject("Row", &engine::TransformOf(grid)));
    line.SetPositions({{-9.5f, static_cast<float>(j), 0.0f}, {9.5f, static_cast<float>(j), 0.0f}});
    line.SetWidths(0.015f, 0.015f);
    line.SetColors(gridColor, gridColor);
    line.SetSortingOrder(-10);
  }

  // Player core: a hexagon that breathes (a looping sequence) and turns slowly.
  auto& core =
      Shape("Player", MakeNeonPolygon(RegularPolygon(6, 0.8f, 90.0f), kCyan), {-5.0f, 0.0f, 0.0f}, 1.6f);
  // Grows from 1.6 to 1.8 and back in 1.2 seconds. It ends at the scale Shape gave the object, so
  // Restart shows no jump. The link ends the endless sequence together with its object.
  auto breathe = Tweens::NewSequence();
  breathe->Append(Tweens::Scale(core.transform(), 1.8f, 0.6f))
      .Append(Tweens::Scale(core.transform(), 1.6f, 0.6f));
  breathe->SetLoops(-1, LoopType::Restart).SetLink(core.gameObject());
  // Incremental adds another 60 degrees on each loop, so the turn goes on evenly at 30 degrees a
  // second.
  Tweens::LocalRotate(core.transform(), {0, 0, 60.0f}, 2.0f)
      ->SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  // As a child it breathes and turns with the player, and its scale multiplies: 0.35 x 1.6 = 0.56
  // at rest.
  auto& inner = Shape("Core", MakeNeonPolygon(RegularPolygon(6, 0.5f, 90.0f), Color::white), {}, 0.35f,
                      &core.transform());
  inner.SetSortingOrder(1);

  // Enemies: a spiky malware core patrols back and forth; a red-orange one spins in place.
  auto& malware =
      Shape("Malware", MakeNeonPolygon(Star(8, 0.85f, 0.45f), kMagenta), {2.5f, 2.6f, 0.0f}, 1.3f);
  // Yoyo plays the move backwards on every second loop, so a full patrol takes 3 seconds. The sine
  // ease slows it at both ends, which softens the turn.
  Tweens::LocalMove(malware.transform(), {6.5f, 2.6f, 0.0f}, 1.5f)
      ->SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
  Tweens::LocalRotate(malware.transform(), {0, 0, -90.0f}, 1.0f)
      ->SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  auto& worm =
      Shape("Trojan", MakeNeonPolygon(RegularPolygon(4, 0.8f, 45.0f), kRedOrange), {-1.5f, 3.0f, 0.0f}, 1.0f);
  Tweens::LocalRotate(worm.transform(), {0, 0, 90.0f}, 0.8f)
      ->SetEase(Ease::OutBack)
      .SetLoops(-1, LoopType::Incremental);

  // An explosion-like ring that grows and fades around the burst.
  auto& ring = Shape("Ring", MakeNeonRing(0.8f, 0.08f, kCyan), {0.0f, 0.0f, 0.0f}, 0.4f);
  auto blast = Tweens::NewSequence();
  // Join runs the fade alongside the growth; Append would fade only after the ring was full size.
  // The loop lasts one second, in step with the burst at the same spot.
  blast->Append(Tweens::Scale(ring.transform(), 3.2f, 1.0f)).Join(Tweens::Fade(ring, 0.0f, 1.0f));
  blast->SetLoops(-1, LoopType::Restart).SetLink(ring.gameObject());

  // The burst: sixty sparks at the start of every second.
  GameObject& burst = engine::CreateObject("Burst");
  ParticleSystem& sparks = Sparks(burst, kCyan, true);
  sparks.emission.bursts = {{0.0f, 60, 1, 0.01f, 1.0f}};

  // A Byte pickup: bobbing and glowing through its animator, sparkling at the top.
  auto& pickup =
      Shape("Byte", MakeNeonPolygon(RegularPolygon(4, 0.75f, 90.0f), kByteYellow), {3.0f, -2.0f, 0.0f}, 0.9f);
  GameObject& pickupSparks = engine::CreateObject("Sparks", &pickup.transform());
  // Does not play by itself: it stays quiet until Sparkle calls Emit.
  ParticleSystem& glitter = Sparks(pickupSparks, kByteYellow, false);
  glitter.main.startSpeed = {0.8f, 2.0f};
  engine::AddComponentTo<SparkleOnEvent>(pickup.gameObject());
  engine::AddComponentTo<Animator>(pickup.gameObject()).SetController(PickupController());
}

}  // namespace

void SparkleOnEvent::Sparkle(int count) {
  // Counts the events received, even when no particle system is found to emit from.
  ++sparkles;
  if (auto* ps = GetComponentInChildren<ParticleSystem>()) ps->Emit(count);
}

void RegisterMotionTestScene() {
  // A function-local static runs its initialiser once, so repeated calls do not bind the event
  // twice. It comes before the early return, so the binding exists even when the scene is already
  // registered.
  static const bool once = [] {
    AnimationBindings::RegisterEvent<SparkleOnEvent>(
        "Sparkle", [](SparkleOnEvent& s, const AnimationEvent& e) { s.Sparkle(e.intParameter); });
    return true;
  }();
  (void)once;
  if (ContentRegistry::FindScene(kMotionTestScene)) return;
  ContentRegistry::RegisterScene(kMotionTestScene, Build);
}

}  // namespace engine
