#include "game/Weapon/Weapon_Projectile.h"

#include "game/Character/CollisionTriggerBody.h"

void Weapon_Projectile::OnWeaponUpdate(float deltaTime) {
  UpdateAttackCoolTime(deltaTime);
  if (!IsAttackAvailable()) return;
  weaponStat->RefreshTotalStat();
  const float range = weaponStat->weaponData().distance.ToFloat() +
                      weaponStat->TotalStat.stat_common_distance.Value().ToFloat();
  RealDistanceChecker* checker = realDistanceChecker.Get();
  if (!checker) return;
  checker->SetCheckDistance(range);
  engine::GameObject* closest = checker->GetClosestObject();
  if (!closest) return;
  if (auto* body = closest->GetComponent<CollisionTriggerBody>())
    if (BaseCharacterBehaviour* owner = body->OwnerCharacter()) Attack(owner);
}
