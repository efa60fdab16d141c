/*
 * Drags one character toward another in the x/y plane, a small step each frame. ApplyElectroMagnet
 * stores both characters, the strength and the time and arms the pull; OnUpdate spends the time,
 * follows the owner while it lives and moves the target. Both share isActive, which keeps OnUpdate
 * idle until the next apply.
 */
#include "game/Component/CC/ElectroMagnetComponent.h"
#include "engine/core/ObjectCalls.h"

ElectroMagnetComponent& ElectroMagnetComponent::GetOrAddElectroMagnetComponent(
    engine::GameObject& componentTarget) {
  if (auto* c = engine::FindComponent<ElectroMagnetComponent>(componentTarget)) return *c;
  return engine::AddComponentTo<ElectroMagnetComponent>(componentTarget);
}

void ElectroMagnetComponent::ApplyElectroMagnet(BaseCharacterBehaviour* owner, BaseCharacterBehaviour* target,
                                                float power, float duration) {
  // An immovable target returns before a field is written, so a pull already running is left as it
  // was.
  if (target && target->IsImmovable()) return;
  ownerCharacter = owner;
  targetCharacter = target;
  magnetPower = power;
  magnetDuration = duration;
  elapsedTime = 0.0f;
  isActive = true;
  if (owner) lastOwnerPosition = owner->transform().position();
}

void ElectroMagnetComponent::OnUpdate(float deltaTime) {
  if (!isActive) return;
  elapsedTime += deltaTime;
  BaseCharacterBehaviour* target = targetCharacter.Get();
  if (magnetDuration <= elapsedTime || !target || target->isDead) {
    isActive = false;
    return;
  }
  if (BaseCharacterBehaviour* owner = ownerCharacter.Get(); owner && !owner->isDead)
    lastOwnerPosition = owner->transform().position();
  engine::Transform& t = target->transform();
  const engine::Vector3 pos = t.position();
  if (engine::Vector3::Distance(pos, lastOwnerPosition) <= 0.01f) return;
  engine::Vector3 d = lastOwnerPosition - pos;
  const float len = d.magnitude();
  d = len > 1e-5f ? d / len : engine::Vector3(0.0f, 0.0f, 0.0f);
  // Speed is constant, whatever the distance: power 5 over a 0.02 s frame gives 0.1 units.
  t.SetPosition({pos.x + d.x * magnetPower * deltaTime, pos.y + d.y * magnetPower * deltaTime, pos.z});
}
