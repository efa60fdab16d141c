/*
 * Runs one stack count with a duration and a tick schedule on a character. Both AddCorrosionStack
 * forms go through Apply, which creates the data and the effect on first use and afterwards adds
 * stacks and restarts the duration. OnUpdate clears the data on expiry, or calls the tick action
 * with the stack count and the owner when a tick is due.
 */
#include "game/Component/CC/CorrosionComponent.h"

#include <algorithm>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "game/Component/CC/GameClock.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

void CorrosionComponent::CorrosionData::AddStack(float now) {
  if (currentStack < maxStack) currentStack += 1;
  stackStartTime = now;
}

void CorrosionComponent::CorrosionData::AddStack(int count, float now) {
  // With 3 stacks and a maximum of 5, adding 4 gives 5; at the maximum only the duration restarts.
  if (currentStack < maxStack) currentStack = std::min(maxStack, currentStack + count);
  stackStartTime = now;
}

void CorrosionComponent::SetVfxCorrosionTemplate(engine::GameObject* t) { vfxCorrosionTemplate = t; }

CorrosionComponent& CorrosionComponent::GetOrAddCorrosionComponent(engine::GameObject& object) {
  if (auto* c = engine::FindComponent<CorrosionComponent>(object)) return *c;
  return engine::AddComponentTo<CorrosionComponent>(object);
}

void CorrosionComponent::AddCorrosionStack(BaseCharacterBehaviour* owner, int maxStack, float damageInterval,
                                           float duration) {
  Apply(owner, 0, maxStack, damageInterval, duration);
}

void CorrosionComponent::AddCorrosionStack(BaseCharacterBehaviour* owner, int startStack, int maxStack,
                                           float damageInterval, float duration) {
  Apply(owner, startStack, maxStack, damageInterval, duration);
}

// stacks 0 is the one-stack form.
void CorrosionComponent::Apply(BaseCharacterBehaviour* owner, int stacks, int maxStack, float damageInterval,
                               float duration) {
  const float now = GameClock();
  // While data exists, the maximum, interval and duration of the first application stay in force.
  if (corrosionData) {
    if (stacks == 0) corrosionData->AddStack(now);
    else corrosionData->AddStack(stacks, now);
    if (corrosionData->IsMaxStack() && onMaxStack) {
      // The owner is stored before the call so that the callback finds the latest attacker. The
      // data is not touched afterwards, since the callback may clear it.
      ownerCharacter = owner;
      onMaxStack(corrosionData->currentStack, this);
      return;
    }
  } else {
    CorrosionData data;
    data.currentStack = stacks == 0 ? 1 : stacks;
    data.maxStack = maxStack;
    data.damageInterval = damageInterval;
    data.duration = duration;
    data.stackStartTime = now;
    data.lastDamageTime = now;
    corrosionData = data;
    if (engine::GameObject* t = vfxCorrosionTemplate.Get())
      vfxCorrosionInstance = engine::Instantiate(t, &transform());
  }
  ownerCharacter = owner;
}

// Checks the time itself, so it turns false on expiry even before OnUpdate has cleared the data.
bool CorrosionComponent::IsCorrosive() const {
  return corrosionData && corrosionData->HasStack() && !corrosionData->IsExpired(GameClock());
}

void CorrosionComponent::ClearCorrosion() {
  corrosionData.reset();
  engine::Destroy(vfxCorrosionInstance);
  vfxCorrosionInstance.Reset();
}

void CorrosionComponent::OnUpdate(float /*deltaTime*/) {
  if (!corrosionData) return;
  const float now = GameClock();
  // Expiry comes first: with a duration of 3 s and an interval of 1 s, updates at 1 s and 2 s
  // tick, while the one at 3 s only clears.
  if (corrosionData->IsExpired(now)) {
    ClearCorrosion();
    return;
  }
  if (corrosionData->ShouldDealDamage(now)) {
    if (onCorrosionTickAction) onCorrosionTickAction(corrosionData->currentStack, ownerCharacter.Get());
    // The tick action may have cleared the data (a kill that spreads or blasts).
    if (corrosionData) corrosionData->MarkDamageDealt(now);
  }
}
