/*
 * Counts down two timers on the enemy: one for the effect's remaining life, one for the next
 * damage tick. Initialize must run before Update does anything, and RefreshStack prolongs the
 * life.
 */
#include "game/Rezal/Weapons/CorrosionEffect.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Rezal/Weapons/WeaponEffects.h"

namespace Rezal {

void CorrosionEffect::Initialize(int stacksCap, float interval, float duration, float perStack,
                                 const engine::Ref<engine::GameObject>& visualPrefab) {
  if (isInitialized) return;
  maxStacks = static_cast<float>(stacksCap);
  damageInterval = interval;
  effectDuration = duration;
  damagePerStack = perStack;
  durationTimer = duration;
  // The first tick comes a full interval after the start, not at once.
  damageTickTimer = interval;
  currentStacks = 1;
  if (visualPrefab.Get() && !visual_.Get()) {
    engine::Transform* pivot = transform().Find("Pivot");
    visual_ = engine::Instantiate(visualPrefab, pivot ? pivot : &transform());
  }
  isInitialized = true;
}

void CorrosionEffect::RefreshStack() {
  // The tick timer is left alone, so frequent pulses cannot put off the damage.
  durationTimer = effectDuration;
  if (static_cast<float>(currentStacks) < maxStacks) ++currentStacks;
}

void CorrosionEffect::ApplyDamage() { SendTakeDamage(gameObject(), damagePerStack * static_cast<float>(currentStacks)); }

void CorrosionEffect::Update() {
  if (!isInitialized || IsPendingDestroy()) return;
  const float dt = engine::Time::deltaTime();
  durationTimer -= dt;
  // Checked before the tick, so the frame in which the effect ends deals no damage.
  if (durationTimer <= 0.0f) {
    engine::Destroy(this);
    return;
  }
  damageTickTimer -= dt;
  if (damageTickTimer <= 0.0f) {
    ApplyDamage();
    damageTickTimer = damageInterval;
  }
}

// The visual hangs on the enemy or its pivot and would outlive this component.
void CorrosionEffect::OnDestroy() { engine::Destroy(visual_.Get()); }

}  // namespace Rezal
