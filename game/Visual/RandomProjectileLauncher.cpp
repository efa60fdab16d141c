/*
 * Creates projectiles in random directions, by call or on a timer. Launch instantiates the
 * template, makes sure the instance carries a RandomProjectile, copies the blink and explosion
 * settings over, and hands the motion values to Initialize. Update calls the same Launch once per
 * interval while autoLaunch is on. Launch returns null when there is no template or the instance
 * could not be made.
 */
#include "game/Visual/RandomProjectileLauncher.h"

#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Visual/VisualAnimationEvents.h"

namespace REZAL {
namespace {
constexpr float kDegToRad = 0.01745329252f;

engine::Vector3 RandomOnUnitSphere() {
  // Uniform on the sphere: z uniform in [-1, 1], the angle around it uniform.
  const float z = engine::Random::Range(-1.0f, 1.0f);
  const float a = engine::Random::Range(0.0f, 360.0f) * kDegToRad;
  // Rounding could push 1 - z * z slightly below zero near the poles, and its square root would
  // then be NaN.
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}
}  // namespace

void RandomProjectileLauncher::Awake() { RegisterVisualAnimationEvents(); }

// Stores both values in the fields, so later plain or automatic launches use them as well.
RandomProjectile* RandomProjectileLauncher::Launch(float speed, float deceleration) {
  launchSpeed = speed;
  decelerationPerTenth = deceleration;
  return Launch();
}

RandomProjectile* RandomProjectileLauncher::Launch() {
  if (!projectileTemplate) {
    engine::Log::Warning("[RandomProjectileLauncher] no projectile template to launch is set");
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(projectileTemplate, transform().position() + spawnOffset,
                                                 engine::Quaternion::identity);
  if (made == nullptr) return nullptr;
  auto* projectile = engine::FindComponent<RandomProjectile>(*made);
  // The template need not carry the component; one is added to the new instance.
  if (projectile == nullptr) projectile = &engine::AddComponentTo<RandomProjectile>(*made);

  engine::Vector3 dir;
  if (is2DMode) {
    const float a = engine::Random::Range(0.0f, 360.0f) * kDegToRad;
    dir = {std::cos(a), std::sin(a), 0.0f};
  } else {
    dir = RandomOnUnitSphere();
  }
  // These copies must come before Initialize, which checks enableBlinkEffect and starts the
  // blinking itself.
  projectile->enableBlinkEffect = enableBlinkEffect;
  projectile->blinkColor = blinkColor;
  projectile->blinkIntervalRange = blinkIntervalRange;
  projectile->explosionEffectTemplate = explosionEffectTemplate;
  projectile->explosionScale = explosionScale;
  projectile->explosionSound = explosionSound;
  projectile->blinkSound = blinkSound;
  projectile->pitchIncrement = pitchIncrement;

  // One of the two values, not one between them.
  const float spin = engine::Random::Value() < 0.5f ? rotationSpeedMin : rotationSpeedMax;
  // Spin and flight end together: speed 10 losing 0.5 per tenth stops after 20 steps, and a spin
  // of 360 gets 360 * 0.5 / 10 = 18 per step, also 20 steps. The sign is dropped because the
  // projectile brakes towards zero itself.
  const float spinDeceleration = (std::abs(spin) > 0.0f && decelerationPerTenth > 0.0f && launchSpeed > 0.0f)
                                     ? std::abs(spin) * decelerationPerTenth / launchSpeed
                                     : 0.0f;
  projectile->Initialize(dir, launchSpeed, decelerationPerTenth, projectileLifetime, spin, spinDeceleration);
  return projectile;
}

void RandomProjectileLauncher::StartAutoLaunch() {
  // Starting from zero makes the first automatic launch wait a full interval.
  launchTimer = 0.0f;
  autoLaunch = true;
}

void RandomProjectileLauncher::ToggleAutoLaunch() {
  if (autoLaunch) StopAutoLaunch();
  else StartAutoLaunch();
}

void RandomProjectileLauncher::Update() {
  if (!autoLaunch) return;
  launchTimer += engine::Time::deltaTime();
  if (launchTimer >= launchInterval) {
    Launch();
    // Reset rather than reduced, so overshoot is dropped and a long frame yields a single launch.
    launchTimer = 0.0f;
  }
}

}  // namespace REZAL
