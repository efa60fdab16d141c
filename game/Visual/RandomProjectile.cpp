/*
 * Moves, spins, blinks and ends one projectile. Awake collects the sprites with their colours and
 * secures an audio source; Initialize then stores the launch values and starts the Blink and
 * LifetimeEnd routines beside the per-frame Update. Blink starts a Pulse for each flash, and
 * LifetimeEnd leads to Explode when blinking is enabled or to plain destruction otherwise. The
 * routines read lifetime and hasExploded, so Initialize sets these before starting them.
 */
#include "game/Visual/RandomProjectile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace REZAL {
namespace {
constexpr float kStep = 0.1f;

// A near-zero vector gives zero instead of a division by almost nothing; a projectile launched
// that way stays in place.
engine::Vector3 UnitOrZero(engine::Vector3 v) {
  const float m = v.magnitude();
  return m < 0.00001f ? engine::Vector3() : v / m;
}
}  // namespace

void RandomProjectile::Awake() {
  for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    // Both lists grow together, so index i means the same sprite in each; Pulse relies on that.
    spriteRenderers.emplace_back(r);
    originalColors.push_back(r->color());
  }
  audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = &engine::AddComponentTo<engine::AudioSource>(gameObject());
}

void RandomProjectile::SetDirection(engine::Vector3 value) { direction = UnitOrZero(value); }

void RandomProjectile::Initialize(engine::Vector3 launchDirection, float speed, float deceleration,
                                  float lifetime_, float rotationSpeedDegrees, float rotationDeceleration) {
  direction = UnitOrZero(launchDirection);
  currentSpeed = speed;
  decelerationPerTenth = deceleration;
  currentRotationSpeed = rotationSpeedDegrees;
  rotationDecelerationPerTenth = rotationDeceleration;
  decelerationTimer = 0.0f;
  isInitialized = true;
  currentPitch = 1.0f;
  hasExploded = false;
  rotationAxis = {0.0f, 0.0f, 1.0f};
  // Zero or less picks autoDestroyTime; if that is not positive either, no end routine starts and
  // the projectile stays until something else removes it.
  lifetime = lifetime_ <= 0.0f ? autoDestroyTime : lifetime_;
  if (enableBlinkEffect && !spriteRenderers.empty()) blinkRoutine = StartRoutine(Blink());
  if (lifetime > 0.0f) StartRoutine(LifetimeEnd());
}

void RandomProjectile::Update() {
  if (!isInitialized) return;
  const float dt = engine::Time::deltaTime();
  if (currentSpeed > 0.0f) transform().SetPosition(transform().position() + direction * currentSpeed * dt);
  if (currentRotationSpeed != 0.0f) {
    transform().SetLocalRotation(transform().localRotation() *
                                 engine::Quaternion::AngleAxis(currentRotationSpeed * dt, rotationAxis));
  }
  decelerationTimer += dt;
  if (decelerationTimer >= kStep) {
    // Slowdown comes in whole tenths, so a long frame pays several at once: 0.25 s gives n = 2,
    // speed 5 with 0.5 per tenth drops to 4, and 0.05 s stays on the timer.
    const float n = std::floor(decelerationTimer / kStep);
    currentSpeed = std::max(0.0f, currentSpeed - n * decelerationPerTenth);
    const float spinStep = n * rotationDecelerationPerTenth;
    // Clamping at zero for either direction makes a large step stop the spin instead of reversing
    // it.
    if (currentRotationSpeed > 0.0f) currentRotationSpeed = std::max(0.0f, currentRotationSpeed - spinStep);
    else if (currentRotationSpeed < 0.0f)
      currentRotationSpeed = std::min(0.0f, currentRotationSpeed + spinStep);
    decelerationTimer -= n * kStep;
  }
}

engine::Routine RandomProjectile::LifetimeEnd() {
  co_await engine::WaitForSeconds(lifetime);
  if (enableBlinkEffect) Explode();
  else engine::Destroy(&gameObject());
}

engine::Routine RandomProjectile::Blink() {
  float total = 0.0f, sinceBlink = 0.0f;
  // Since total starts at zero, entering the loop also means lifetime is above zero, which the
  // division below needs.
  while (total < lifetime && !hasExploded) {
    const float dt = engine::Time::deltaTime();
    total += dt;
    sinceBlink += dt;
    // The gap slides from x to y over the lifetime: with 0.5 and 0.1 and half the life gone, 0.5 -
    // 0.4 * 0.5 = 0.3 s.
    const float interval = blinkIntervalRange.x + (blinkIntervalRange.y - blinkIntervalRange.x) *
                                                      engine::Mathf::Clamp01(total / lifetime);
    if (sinceBlink >= interval) {
      sinceBlink = 0.0f;
      ++blinkCount_;
      if (blinkSound && audioSource) {
        currentPitch += pitchIncrement;
        audioSource->SetPitch(currentPitch);
        audioSource->PlayOneShot(blinkSound);
      }
      // The pulse lasts as long as the current gap, so with shrinking gaps the flashes shorten
      // too.
      StartRoutine(Pulse(interval));
    }
    co_await engine::WaitForNextFrame();
  }
}

engine::Routine RandomProjectile::Pulse(float length) {
  const float half = length / 2.0f;
  float t = 0.0f;
  // Over the first half the tint goes to blinkColor, over the second back; alpha stays.
  while (t < length && half > 0.0f) {
    t += engine::Time::deltaTime();
    // k rises to 1 and falls back: for length 0.4, t = 0.1 and t = 0.3 both give 0.5. The last
    // step can overshoot length, so k is held at zero.
    const float k = t < half ? t / half : std::max(0.0f, (length - t) / half);
    for (std::size_t i = 0; i < spriteRenderers.size(); ++i) {
      engine::SpriteRenderer* r = spriteRenderers[i].Get();
      if (r == nullptr) continue;
      const engine::Color o = originalColors[i];
      engine::Color c = r->color();
      c.r = o.r + (blinkColor.r - o.r) * k;
      c.g = o.g + (blinkColor.g - o.g) * k;
      c.b = o.b + (blinkColor.b - o.b) * k;
      r->SetColor(c);
    }
    co_await engine::WaitForNextFrame();
  }
  // The final pass puts the exact stored tint back, also when a length of zero skipped the loop.
  for (std::size_t i = 0; i < spriteRenderers.size(); ++i) {
    if (engine::SpriteRenderer* r = spriteRenderers[i].Get()) {
      engine::Color c = r->color();
      c.r = originalColors[i].r;
      c.g = originalColors[i].g;
      c.b = originalColors[i].b;
      r->SetColor(c);
    }
  }
}

// Runs the ending once: spawns the effect, then destroys the object straight away if it has no
// sound to play, or hides it and waits for the clip.
void RandomProjectile::Explode() {
  if (hasExploded) return;
  hasExploded = true;
  if (blinkRoutine.IsRunning()) StopRoutine(blinkRoutine);
  if (explosionEffectTemplate) {
    if (engine::GameObject* boom = engine::Instantiate(explosionEffectTemplate, transform().position(),
                                                       engine::Quaternion::identity)) {
      engine::TransformOf(*boom).SetLocalScale({explosionScale, explosionScale, explosionScale});
    }
  }
  if (!explosionSound || !audioSource) {
    engine::Destroy(&gameObject());
    return;
  }
  // Beeps may have raised the pitch; back at 1 the clip plays for the length that DestroyAfter
  // waits.
  audioSource->SetPitch(1.0f);
  audioSource->PlayOneShot(explosionSound);
  // The object has to outlive its sound because the audio source sits on it, so the sprites are
  // hidden instead of the object being deactivated.
  for (auto& r : spriteRenderers)
    if (r) r->SetEnabled(false);
  StartRoutine(DestroyAfter(explosionSound->length()));
}

engine::Routine RandomProjectile::DestroyAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  engine::Destroy(&gameObject());
}

void RandomProjectile::OnDestroy() {
  if (blinkRoutine.IsRunning()) StopRoutine(blinkRoutine);
}

}  // namespace REZAL
