/*
 * Pulls its own object toward a centre for a limited time. SetVaccumData stores the pull and arms
 * it, then OnUpdate advances elapsedTime, steps through MoveTowardsTarget and disarms at the end.
 */
#include "game/Component/CC/VaccumComponent.h"

#include "engine/core/ObjectCalls.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Component/CC/CentrePush.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

VaccumComponent& VaccumComponent::GetOrAddVaccumComponent(engine::GameObject& object) {
  if (auto* c = engine::FindComponent<VaccumComponent>(object)) return *c;
  return engine::AddComponentTo<VaccumComponent>(object);
}

void VaccumComponent::SetVaccumData(float power, float duration, engine::Transform* target,
                                    const engine::AnimationCurve& curve, const BigDouble& resist) {
  // The same centre never acts twice on one character, also after its effect has ended.
  if (engine::Transform* stored = vaccumTarget.Get(); stored && stored == target) return;
  if (const auto* character = GetComponent<BaseCharacterBehaviour>(); character && character->IsImmovable())
    return;
  vaccumTarget = target;
  vaccumCurve = curve;
  vaccumPower = power;
  vaccumDuration = duration;
  elapsedTime = 0.0f;
  // Resistance shortens the pull and leaves its power alone: 0.25 turns 2 s into 1.5 s.
  if (resist > BigDouble::Zero) vaccumDuration = vaccumDuration * (1.0f - resist.ToFloat());
  isActive = true;
}

// Replays the stored pull from its beginning, with the duration already cut by resistance; a
// running pull is not restarted.
void VaccumComponent::StartVaccum() {
  if (isActive) return;
  elapsedTime = 0.0f;
  isActive = true;
}

void VaccumComponent::MoveTowardsTarget(float deltaTime) {
  CentrePushStep(transform(), vaccumTarget.Get(), _vaccumLastPosition, vaccumCurve, vaccumPower, elapsedTime,
                 vaccumDuration, deltaTime, -1.0f);
}

void VaccumComponent::OnUpdate(float deltaTime) {
  if (!isActive) return;
  elapsedTime += deltaTime;
  MoveTowardsTarget(deltaTime);
  // Tested after the move, so the frame that uses up the time still takes its step.
  if (vaccumDuration <= elapsedTime) isActive = false;
}
