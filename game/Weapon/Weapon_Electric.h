#pragma once
// The electric weapon: when ready, strikes the closest enemy (or the repeater satellite) in
// range with a chain. With a Repeater module it puts the orbiting satellite out at its start.
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Weapon/WeaponBase.h"

class Weapon_Electric : public WeaponBase {
 public:
  static constexpr const char* kRepeaterTemplate = Addresses::kRepeaterTemplate;

  bool IsRepeater = false;
  float repeaterSpeed = 0.0f;
  float repeaterRadius = 0.0f;
  // The satellite spawned at the start, if any.
  engine::Ref<engine::GameObject> repeater;

  void OnWeaponStart() override;
  void OnWeaponUpdate(float deltaTime) override { UpdateRangedAttack(deltaTime); }

 protected:
  bool AttackWeapon(BaseCharacterBehaviour* target) override {
    currentAttackCoolTime = MAX_ATTACK_COOL_TIME;
    Attack_Electric(target);
    return OnAttack(target);
  }
};
