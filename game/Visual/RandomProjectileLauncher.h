/*
 * Declares a launcher with its settings and timer state as public fields, each given a default
 * except the references, clips and offset. The two Launch overloads differ in whether the caller
 * passes the speed and deceleration, while the auto-launch calls work beside the autoLaunch flag,
 * which starts out off.
 */
#pragma once
// Throws RandomProjectile objects in random directions, on demand (event bindings) or on
// its own timer.
#include <memory>

#include "engine/core/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Visual/RandomProjectile.h"

namespace REZAL {

class RandomProjectileLauncher : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> projectileTemplate;
  float launchSpeed = 10.0f;
  float decelerationPerTenth = 0.5f;
  float projectileLifetime = 5.0f;
  float rotationSpeedMin = 180.0f;
  float rotationSpeedMax = 360.0f;
  bool enableBlinkEffect = false;
  engine::Color blinkColor{1.0f, 0.0f, 0.0f, 1.0f};
  // By default x is the larger value, so don't read the pair as an ordered minimum and maximum.
  engine::Vector2 blinkIntervalRange{0.5f, 0.1f};
  engine::Ref<engine::GameObject> explosionEffectTemplate;
  float explosionScale = 1.0f;
  std::shared_ptr<const engine::AudioClip> explosionSound;
  std::shared_ptr<const engine::AudioClip> blinkSound;
  float pitchIncrement = 0.1f;
  bool is2DMode = false;
  engine::Vector3 spawnOffset;
  bool autoLaunch = false;
  float launchInterval = 0.5f;
  float launchTimer = 0.0f;

  // The projectile thrown, or null without a template.
  RandomProjectile* Launch();
  RandomProjectile* Launch(float speed, float deceleration);
  void StartAutoLaunch();
  // Clears the flag alone: launchTimer keeps its value and projectiles already thrown are not
  // touched.
  void StopAutoLaunch() { autoLaunch = false; }
  void ToggleAutoLaunch();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace REZAL
