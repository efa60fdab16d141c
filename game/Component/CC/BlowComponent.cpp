/*
 * Holds one blow at a time and moves the character with CentrePushStep until its time is up.
 * SetBlowData stores the centre, curve and strength and starts the blow; OnUpdate then advances
 * the time, moves, and ends it.
 */
#include "game/Component/CC/BlowComponent.h"

#include "engine/core/ObjectCalls.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Component/CC/CentrePush.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

BlowComponent& BlowComponent::GetOrAddBlowComponent(engine::GameObject& object) {
  if (auto* c = engine::FindComponent<BlowComponent>(object)) return *c;
  return engine::AddComponentTo<BlowComponent>(object);
}

void BlowComponent::SetBlowData(float power, float duration, engine::Transform* target,
                                const engine::AnimationCurve& curve, const BigDouble& resist) {
  // The same centre never acts twice on one character, also after its effect has ended.
  if (engine::Transform* stored = blowTarget.Get(); stored && stored == target) return;
  if (const auto* character = GetComponent<BaseCharacterBehaviour>(); character && character->IsImmovable())
    return;
  blowTarget = target;
  blowCurve = curve;
  blowPower = power;
  blowDuration = duration;
  elapsedTime = 0.0f;
  // A resist of 0.25 turns 2 s into 1.5 s; the strength stays the same.
  if (resist > BigDouble::Zero) blowDuration = blowDuration * (1.0f - resist.ToFloat());
  isActive = true;
}

// Runs the stored blow again from the beginning, with the duration already shortened by resist.
void BlowComponent::StartBlow() {
  if (isActive) return;
  elapsedTime = 0.0f;
  isActive = true;
}

void BlowComponent::MoveAwayFromTarget(float deltaTime) {
  CentrePushStep(transform(), blowTarget.Get(), _blowLastPosition, blowCurve, blowPower, elapsedTime,
                 blowDuration, deltaTime, 1.0f);
}

void BlowComponent::OnUpdate(float deltaTime) {
  if (!isActive) return;
  elapsedTime += deltaTime;
  MoveAwayFromTarget(deltaTime);
  // Tested after the move, so the frame that reaches the end still pushes.
  if (blowDuration <= elapsedTime) isActive = false;
}
