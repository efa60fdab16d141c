#pragma once
// Module "Impact": after every accepted hit, a splash around the target that damages the
// other enemies within half its range by the hit's damage times its rate (no defense, no
// further splash). Several Impact modules act as one with summed range and rate.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Function/ModuleFunction/Function_ModuleBase.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

class Function_Module_Impact : public Function_ModuleBase {
 public:
  static constexpr const char* kEffectAddress = Addresses::kModuleImpactEffect;

  float GetRange() const { return moduleStat.optional_v_01.ToFloat(); }
  float GetDamageRate() const { return moduleStat.optional_v_02.ToFloat(); }
  void ApplyFunction(BaseCharacterBehaviour& target, AttackType attackType, float damage, float fixDamage,
                     float range, float damageRate);

 private:
  std::vector<engine::Ref<engine::Collider2D>> colliderBuffer_;
  std::vector<engine::Ref<BaseCharacterBehaviour>> victims_;
};
