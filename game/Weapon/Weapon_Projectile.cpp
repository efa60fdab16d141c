/*
 * Fires one projectile per launch angle supplied by the weapon's main function.
 */
#include "game/Weapon/Weapon_Projectile.h"

#include "engine/platform/Log.h"
#include "game/Function/WeaponFunction/Function_Weapon_projectile.h"

void Weapon_Projectile::OnWeaponUpdate(float deltaTime) { UpdateRangedAttack(deltaTime); }

bool Weapon_Projectile::AttackWeapon(BaseCharacterBehaviour* target) {
  // Set before the lookup, so a missing function also costs a full cool-down.
  currentAttackCoolTime = MAX_ATTACK_COOL_TIME;
  auto* f = dynamic_cast<Function_Weapon_projectile*>(MainFunction().get());
  if (!f) {
    engine::Log::Error("Projectile function data is not found!");
    return false;
  }
  f->GetLaunchAngles(launchAngles_);
  // The last argument is false for the first angle only.
  for (std::size_t i = 0; i < launchAngles_.size(); ++i) Attack_Projectile(target, launchAngles_[i], i > 0);
  return OnAttack(target);
}
