#include "game/Weapon/Weapon_Projectile.h"

void Weapon_Projectile::OnWeaponUpdate(float deltaTime) { UpdateRangedAttack(deltaTime); }
