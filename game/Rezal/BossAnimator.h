#pragma once
// A test rig for a segmented boss: its segments ripple in a sine wave, and a key replays the
// entrance sequence (back to the starting pose, then a delayed effect, a delayed camera shake
// and a delayed push).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace Rezal {

class BossAnimator : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> bodySegments;
  engine::Vector2 waveDirection{0.0f, 1.0f};
  float waveAmplitude = 0.1f;
  float waveFrequency = 3.0f;    // radians per second
  float wavePhaseOffset = 0.4f;  // radians per segment index
  std::string testTriggerKey = "space";
  float effectDelay = 0.0f;
  float shakeDelay = 0.0f;
  float moveDelay = 0.0f;
  engine::Ref<engine::GameObject> effectToSpawn;
  engine::Ref<engine::Transform> effectSpawnPoint;
  engine::Vector2 moveDirection{1.0f, 0.0f};
  float moveSpeed = 5.0f;
  bool isPriority = false;
  bool useCurve = false;
  engine::AnimationCurve intensityCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
  float shakeDuration = 0.2f;
  float shakeIntensity = 1.0f;

  std::vector<engine::Vector3> originalLocalPositions;
  engine::Vector3 initialPosition;
  engine::Quaternion initialRotation;

  // Stops whatever sequence runs and starts it again from the initial pose.
  void ResetAndExecuteSequence();
  void Move();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Routine Sequence();
  engine::Routine SpawnEffectAfterDelay();
  engine::Routine ShakeCameraAfterDelay();
  engine::Routine MoveAfterDelay();
  bool SegmentsMatch() const { return !bodySegments.empty() && bodySegments.size() == originalLocalPositions.size(); }

  engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace Rezal
