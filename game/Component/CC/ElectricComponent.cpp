/*
 * Holds a character in shock for a time, with an effect object and the Shock abnormal state.
 * ApplyShock starts or restarts it through ShowEffect and DisableMovement, and OnUpdate calls
 * ClearShock when the time on the game clock is up. ClearShock undoes both parts, after which a
 * new shock can start.
 */
#include "game/Component/CC/ElectricComponent.h"

#include <algorithm>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "game/Component/CC/GameClock.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

ElectricComponent& ElectricComponent::GetOrAddElectricComponent(engine::GameObject& componentTarget,
                                                                engine::GameObject* effectTarget) {
  auto* c = engine::FindComponent<ElectricComponent>(componentTarget);
  if (!c) c = &engine::AddComponentTo<ElectricComponent>(componentTarget);
  c->effectTarget = effectTarget;
  return *c;
}

void ElectricComponent::OnStart() {
  if (auto* owner = GetComponent<BaseCharacterBehaviour>()) ownerCharacter = owner;
}

void ElectricComponent::ApplyShock(float duration, engine::GameObject* shockEffectTemplate) {
  // Written as a negated test so that a NaN duration is refused as well.
  if (!(duration > 0.0f)) return;
  if (auto* owner = GetComponent<BaseCharacterBehaviour>()) {
    ownerCharacter = owner;
    // A resist of 0.25 shortens 2 s to 1.5 s; a resist of 1 leaves 0.
    if (owner->GetResist() > BigDouble::Zero) duration = (1.0f - owner->GetResist().ToFloat()) * duration;
  }
  const float now = GameClock();
  if (shockData) {
    // A duration brought to zero by resist leaves the running shock's time as it was.
    if (duration > 0.0f) {
      shockData->duration = duration;
      shockData->startTime = now;
    }
    // Without a template the effect already showing is kept; with one, the old instance is
    // destroyed first so that the two do not overlap.
    if (shockEffectTemplate) {
      vfxShockTemplate = shockEffectTemplate;
      engine::Destroy(vfxShockInstance);
      vfxShockInstance.Reset();
      ShowEffect();
    }
    DisableMovement();
    return;
  }
  shockData = ShockData{duration, now};
  if (shockEffectTemplate) vfxShockTemplate = shockEffectTemplate;
  ShowEffect();
  DisableMovement();
}

void ElectricComponent::ShowEffect() {
  engine::GameObject* t = vfxShockTemplate.Get();
  if (!t) return;
  PlayAudio(Enum_AttackEvent::Electric_Shock);
  engine::GameObject* parent = effectTarget.Get();
  engine::GameObject* fx = engine::Instantiate(t, transform().position(), engine::Quaternion::identity,
                                               parent ? &engine::TransformOf(*parent) : nullptr);
  if (!fx) return;
  engine::TransformOf(*fx).SetRotation(engine::Quaternion::identity);
  engine::TransformOf(*fx).SetLocalScale({1.0f, 1.0f, 1.0f});
  vfxShockInstance = fx;
}

void ElectricComponent::DisableMovement() {
  BaseCharacterBehaviour* owner = ownerCharacter.Get();
  // The flag lets one shock add the abnormal state once, however often it is renewed, so the
  // single RemoveAbnormal in ClearShock matches it.
  if (!owner || wasMovementDisabled) return;
  owner->AddAbnormal(Enum_Abnormal::Shock);
  wasMovementDisabled = true;
}

// Takes the duration as given, without resist, and cannot start a shock.
void ElectricComponent::RefreshDuration(float duration) {
  if (!(duration > 0.0f) || !shockData) return;
  shockData->duration = duration;
  shockData->startTime = GameClock();
}

float ElectricComponent::GetRemainingShockTime() const {
  if (!shockData) return 0.0f;
  // For a shock of 2 s begun at 10, a clock of 11.5 leaves 0.5 s; past the end the result stays at
  // 0.
  return std::max(0.0f, shockData->duration - (GameClock() - shockData->startTime));
}

void ElectricComponent::ClearShock() {
  shockData.reset();
  engine::Destroy(vfxShockInstance);
  vfxShockInstance.Reset();
  if (BaseCharacterBehaviour* owner = ownerCharacter.Get(); owner && wasMovementDisabled) {
    owner->RemoveAbnormal(Enum_Abnormal::Shock);
  }
  wasMovementDisabled = false;
}

void ElectricComponent::OnUpdate(float /*deltaTime*/) {
  if (shockData && shockData->duration <= GameClock() - shockData->startTime) ClearShock();
}
