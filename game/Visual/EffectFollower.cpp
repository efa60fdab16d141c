/*
 * Copies a target's position and local scale onto this object each LateUpdate, while a routine
 * started in Start destroys the object after its duration.
 */
#include "game/Visual/EffectFollower.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/platform/Log.h"

bool EffectFollower::SetField(const std::string& name, engine::Transform* value) {
  if (name != "targetToFollow") return false;
  targetToFollow = value;
  return true;
}

void EffectFollower::Start() {
  if (!targetToFollow) {
    engine::Log::Warning("EffectFollower에 따라다닐 대상이 지정되지 않았습니다. 즉시 파괴됩니다.");
    engine::Destroy(&gameObject());
    return;
  }
  StartRoutine(DestroyAfter(duration));
}

engine::Routine EffectFollower::DestroyAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  engine::Destroy(&gameObject());
}

void EffectFollower::LateUpdate() {
  const engine::Transform* target = targetToFollow.Get();
  // When the target goes away, the effect stays where it was until the timer ends.
  if (target == nullptr) return;
  transform().SetPosition(target->position());
  transform().SetLocalScale(target->localScale());
}
