/*
 * Carries out the damage step shared by the attack kinds, plus the small lookups for layer, sound
 * and kill listener. Damage goes through TakeDamage first; only a hit that it accepts reaches the
 * Impact modules and the kill report.
 */
#include "game/Weapon/AttackType/AttackBase.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "game/Function/ModuleFunction/Function_Module_Impact.h"
#include "game/Function/WeaponFunction/Function_WeaponBase.h"
#include "game/Weapon/WeaponStat.h"

// Stores the data first, because InitFunctionData overrides read it from the member.
void AttackBase::SetFunctionData(std::shared_ptr<Function_WeaponBase> data) {
  functionData = std::move(data);
  InitFunctionData();
}

std::string_view AttackBase::GetTargetLayer() const {
  switch (targetType) {
    case Enum_CharacterType::Enemy: return "EnemyBody";
    case Enum_CharacterType::Player: return "PlayerBody";
    default: return "";
  }
}

void AttackBase::ApplyDamageToTarget(BaseCharacterBehaviour& hit, float damage, float fixDamage) {
  float sum = damage + fixDamage;
  // A negative or NaN amount would heal the target or poison its health.
  if (!(sum > 0.0f)) sum = 0.0f;
  if (!hit.TakeDamage(BigDouble(sum))) return;

  WeaponStat* stat = functionData ? functionData->weaponStat.get() : nullptr;
  if (stat) {
    if (stat->HasModuleOf<Function_Module_Impact>()) {
      Function_Module_Impact* first = nullptr;
      float range = 0.0f;
      float rate = 0.0f;
      // Sums the modules so that several act as one: ranges 1 and 2 with rates 0.1 and 0.2 give a
      // single call with range 3 and rate 0.3.
      stat->ForEachModule<Function_Module_Impact>([&](Function_Module_Impact& impact) {
        range += impact.GetRange();
        rate += impact.GetDamageRate();
        if (!first) first = &impact;
      });
      if (first) first->ApplyFunction(hit, stat->AttackType(), damage, fixDamage, range, rate);
    }
  }
  if (hit.isDead) OnTargetDead(hit);
}

void AttackBase::OnTargetDead(BaseCharacterBehaviour& dead) {
  if (AttackListener* l = onTargetDead.Get()) l->OnTargetDead(dead, *this);
}

void AttackBase::PlayAudio(Enum_AttackEvent e) const {
  auto it = dict_Audio.find(e);
  // A missing or empty clip means silence.
  if (it == dict_Audio.end() || !it->second) return;
  Velkor::SoundManager::instance()->PlaySFX(it->second, 1.0f, 1.0f);
}
