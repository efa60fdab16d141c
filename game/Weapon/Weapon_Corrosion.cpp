/*
 * Creates the corrosion field and sizes it when the weapon starts, then attacks again whenever the
 * cool-down has run out.
 */
#include "game/Weapon/Weapon_Corrosion.h"

#include "game/Weapon/AttackType/CorrosionBase.h"

void Weapon_Corrosion::OnWeaponStart() {
  corrosion = Create_Corrosion();
  // TotalStat must be summed before the scale below reads its area bonuses, or those would be
  // stale.
  weaponStat->RefreshTotalStat();
  CorrosionBase* c = corrosion.Get();
  if (!c) return;
  c->SetScaler(weaponStat->weaponData().area.ToFloat() +
               weaponStat->TotalStat.stat_common_area.Value().ToFloat() +
               weaponStat->TotalStat.stat_corrosion_area.Value().ToFloat());
  c->destroyAction = [](CorrosionBase&) {};
}

void Weapon_Corrosion::OnWeaponUpdate(float deltaTime) {
  UpdateAttackCoolTime(deltaTime);
  if (!IsAttackAvailable()) return;
  Attack(nullptr);
  // Restarts whatever Attack returned.
  currentAttackCoolTime = MAX_ATTACK_COOL_TIME;
}

bool Weapon_Corrosion::OnAttack(BaseCharacterBehaviour* target) {
  CorrosionBase* c = corrosion.Get();
  if (!c) return false;
  WeaponBase::OnAttack(target);
  return c->StartCorrosion();
}
