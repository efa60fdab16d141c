#pragma once
// Templates of the explosion, grenade, electric and corrosion attack objects with their art
// (indicator rings, bursts, bolts, the corrosion field and its stack marks) and sounds.
// Registered once; RegisterWeaponTemplates calls it.
namespace content {

void RegisterAreaAttackTemplates();

}  // namespace content
