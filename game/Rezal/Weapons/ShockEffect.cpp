/*
 * Stuns the enemy, starts a countdown routine and undoes the stun when it ends. Initialize must
 * run before RefreshDuration, which only swaps the countdown, and EndShock removes the visual and
 * this component.
 */
#include "game/Rezal/Weapons/ShockEffect.h"

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/Rezal/IDamageable.h"

namespace Rezal {

// The enemy is kept as an object reference and its interface looked up on each use, so a destroyed
// enemy gives null.
IDamageable* ShockEffect::Target() const {
  engine::GameObject* g = target_.Get();
  return g ? FindDamageable(*g) : nullptr;
}

void ShockEffect::Initialize(IDamageable& enemy, float shockDuration,
                             const engine::Ref<engine::GameObject>& shockEffectPrefab) {
  target_ = &enemy.DamageObject();
  duration = shockDuration;
  enemy.SetStun(true);
  if (shockEffectPrefab.Get()) {
    visual_ = engine::Instantiate(shockEffectPrefab, &enemy.DamageTransform());
    if (engine::GameObject* v = visual_.Get())
      engine::TransformOf(*v).SetLocalPosition(engine::Vector3::zero);
  }
  end_ = StartRoutine(EndAfter(duration));
}

void ShockEffect::RefreshDuration(float newDuration) {
  duration = newDuration;
  // Without this the old countdown would still end the shock: 2 seconds refreshed at 1.5 would end
  // at 2.0 instead of 3.5.
  StopRoutine(end_);
  end_ = StartRoutine(EndAfter(duration));
}

engine::Routine ShockEffect::EndAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  EndShock();
}

void ShockEffect::EndShock() {
  // An enemy already being destroyed gets no call.
  if (engine::GameObject* g = target_.Get(); g && !engine::IsPendingDestroy(*g))
    if (IDamageable* d = Target()) d->SetStun(false);
  engine::Destroy(visual_.Get());
  engine::Destroy(this);
}

void ShockEffect::OnDestroy() { StopRoutine(end_); }

}  // namespace Rezal
