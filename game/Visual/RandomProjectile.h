/*
 * Holds a projectile's launch values, blink and explosion settings, and running state in one
 * component. The caller fills the blink and explosion fields before Initialize, which reads
 * enableBlinkEffect to decide whether to start blinking. Until Initialize has run, Update leaves
 * the object where it is.
 */
#pragma once
// A decorative projectile: flies, slows down and stops spinning in steps of a tenth of a
// second, may blink faster and faster with a rising beep, then explodes or vanishes.
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

namespace REZAL {

class RandomProjectile : public engine::Behaviour {
 public:
  // Unit length or zero when set through Initialize or SetDirection; writing it directly skips the
  // normalising and so scales the real speed.
  engine::Vector3 direction;
  float currentSpeed = 0.0f;
  // Speed lost per 0.1 s, so 0.5 takes off 5 units per second over one second.
  float decelerationPerTenth = 0.0f;
  float decelerationTimer = 0.0f;
  bool isInitialized = false;
  float currentRotationSpeed = 0.0f;
  // A magnitude: Update applies it towards zero for either sign of currentRotationSpeed.
  float rotationDecelerationPerTenth = 0.0f;
  engine::Vector3 rotationAxis{0.0f, 0.0f, 1.0f};
  float autoDestroyTime = 10.0f;
  bool enableBlinkEffect = false;
  engine::Color blinkColor{1.0f, 0.0f, 0.0f, 1.0f};
  // x is the gap between blinks at launch and y the gap at the end of life, in seconds; y below x
  // makes them speed up.
  engine::Vector2 blinkIntervalRange{0.5f, 0.1f};
  engine::Ref<engine::GameObject> explosionEffectTemplate;
  float explosionScale = 1.0f;
  std::shared_ptr<const engine::AudioClip> explosionSound;
  std::shared_ptr<const engine::AudioClip> blinkSound;
  // Added before a beep plays, so from a pitch of 1 the first beep sounds at 1.1.
  float pitchIncrement = 0.1f;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  // Parallel to spriteRenderers; changing the length of one list alone would break the pairing in
  // Pulse.
  std::vector<engine::Color> originalColors;
  float currentPitch = 1.0f;
  bool hasExploded = false;
  engine::RoutineHandle blinkRoutine;
  engine::Ref<engine::AudioSource> audioSource;
  float lifetime = 0.0f;

  void Initialize(engine::Vector3 launchDirection, float speed, float deceleration, float lifetime_ = 0.0f,
                  float rotationSpeedDegrees = 0.0f, float rotationDeceleration = 0.0f);
  void SetDirection(engine::Vector3 value);
  engine::Vector3 GetDirection() const { return direction; }
  float GetCurrentSpeed() const { return currentSpeed; }
  float GetCurrentRotationSpeed() const { return currentRotationSpeed; }
  // How many blinks have begun (for tests and debugging).
  int blinkCount() const { return blinkCount_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine Blink();
  engine::Routine Pulse(float length);
  engine::Routine LifetimeEnd();
  engine::Routine DestroyAfter(float seconds);
  void Explode();
  int blinkCount_ = 0;
};

}  // namespace REZAL
