/*
 * Creates one explosion at the start, sizes it from the area stats, and tries to start it again
 * whenever the cool-down permits.
 */
#include "game/Weapon/Weapon_Explosion.h"

#include "game/Weapon/AttackType/ExplosionBase.h"

void Weapon_Explosion::OnWeaponStart() {
  explosion = Create_Explosion();
  // The area sums read below need an up-to-date TotalStat.
  weaponStat->RefreshTotalStat();
  ExplosionBase* e = explosion.Get();
  if (!e) return;
  e->SetScaler(weaponStat->weaponData().area.ToFloat() +
               weaponStat->TotalStat.stat_common_area.Value().ToFloat() +
               weaponStat->TotalStat.stat_explosion_area.Value().ToFloat());
  e->destroyAction = [](ExplosionBase&) {};
  e->onTargetDead = AttackBase::Listener::Of(static_cast<WeaponBase*>(this));
}

void Weapon_Explosion::OnWeaponUpdate(float deltaTime) {
  UpdateAttackCoolTime(deltaTime);
  if (!IsAttackAvailable()) return;
  currentAttackCoolTime = Attack(nullptr) ? MAX_ATTACK_COOL_TIME : BigDouble::Zero;
}

bool Weapon_Explosion::OnAttack(BaseCharacterBehaviour* target) {
  ExplosionBase* e = explosion.Get();
  // The explosion is asked first, so a refusal skips the base attack and reports false.
  if (!e || !e->StartExplosion()) return false;
  WeaponBase::OnAttack(target);
  return true;
}
