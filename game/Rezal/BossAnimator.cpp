/*
 * Gives a boss two independent motions. LateUpdate sways the body segments in a sine wave around
 * the rest positions stored by Start. A key press runs a sequence that puts the body and segments
 * back to their stored pose and then starts the effect, the camera shake and the movement, each
 * after its own delay.
 */
#include "game/Rezal/BossAnimator.h"

#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Rezal/CameraShaker.h"

namespace Rezal {
namespace {

engine::Vector2 NormalisedOrZero(engine::Vector2 v) {
  const float len = v.magnitude();
  // A vector of (3, 4) becomes (0.6, 0.8); one of nearly no length gives zero instead of a
  // division by almost nothing.
  return len <= 1e-5f ? engine::Vector2(0, 0) : v / len;
}

}  // namespace

void BossAnimator::Awake() {
  body_ = GetComponent<engine::Rigidbody2D>();
  initialPosition = transform().position();
  initialRotation = transform().rotation();
}

void BossAnimator::Start() {
  // An empty segment still gets an entry, so both lists share the same index.
  for (const auto& s : bodySegments) originalLocalPositions.push_back(s.Get() ? s->localPosition() : engine::Vector3());
}

void BossAnimator::Update() {
  const engine::InputState& input = engine::Engine::Current().input();
  if (input.IsDevicePresent(engine::InputDevice::Keyboard) &&
      input.WasPressedThisFrame(engine::InputDevice::Keyboard, testTriggerKey))
    ResetAndExecuteSequence();
}

void BossAnimator::LateUpdate() {
  if (!SegmentsMatch()) return;
  const engine::Vector2 dir = NormalisedOrZero(waveDirection);
  const auto t = static_cast<float>(engine::Time::time());
  for (std::size_t i = 0; i < bodySegments.size(); ++i) {
    engine::Transform* s = bodySegments[i].Get();
    if (!s) continue;
    // The offset shifts the phase by segment: with amplitude 0.5 and offset 0.5, at time 0 segment
    // 0 is at rest and segment 1 is displaced by about 0.24.
    const float k = waveAmplitude * std::sin(t * waveFrequency + wavePhaseOffset * static_cast<float>(i));
    const engine::Vector3 rest = originalLocalPositions[i];
    // The offset is added to the rest position, not the current one, so it does not build up over
    // frames. Depth keeps its current value.
    s->SetLocalPosition({rest.x + dir.x * k, rest.y + dir.y * k, s->localPosition().z});
  }
}

void BossAnimator::ResetAndExecuteSequence() {
  // Drops delays still pending from an earlier press, which would otherwise fire in the middle of
  // the new run.
  StopAllRoutines();
  StartRoutine(Sequence());
}

engine::Routine BossAnimator::Sequence() {
  if (auto* body = body_.Get()) body->SetVelocity({0, 0});
  transform().SetPositionAndRotation(initialPosition, initialRotation);
  if (SegmentsMatch())
    for (std::size_t i = 0; i < bodySegments.size(); ++i)
      if (auto* s = bodySegments[i].Get()) s->SetLocalPosition(originalLocalPositions[i]);
  // The delays below begin counting after this fixed update, with the pose already reset.
  co_await engine::WaitForFixedUpdate();
  // The three routines run side by side, so delays of 1 and 2 seconds end at 1 and 2, not at 1 and
  // 3.
  StartRoutine(SpawnEffectAfterDelay());
  StartRoutine(ShakeCameraAfterDelay());
  StartRoutine(MoveAfterDelay());
}

engine::Routine BossAnimator::SpawnEffectAfterDelay() {
  co_await engine::WaitForSeconds(effectDelay);
  if (!effectToSpawn.Get()) co_return;
  const engine::Transform* at = effectSpawnPoint.Get() ? effectSpawnPoint.Get() : &transform();
  engine::Instantiate(effectToSpawn, at->position(), engine::Quaternion::identity);
}

engine::Routine BossAnimator::ShakeCameraAfterDelay() {
  co_await engine::WaitForSeconds(shakeDelay);
  if (CameraShaker* shaker = CameraShaker::Instance())
    shaker->RequestShake(shakeDuration, shakeIntensity / 100.0f, isPriority,
                         useCurve ? std::optional(intensityCurve) : std::nullopt);
}

engine::Routine BossAnimator::MoveAfterDelay() {
  co_await engine::WaitForSeconds(moveDelay);
  Move();
}

void BossAnimator::Move() {
  // The direction is normalised, so its length does not affect speed: (3, 4) at speed 10 gives (6,
  // 8). The velocity is set once, not driven per frame.
  if (auto* body = body_.Get()) body->SetVelocity(NormalisedOrZero(moveDirection) * moveSpeed);
}

}  // namespace Rezal
