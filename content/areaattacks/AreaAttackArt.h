#pragma once
// Templates of the explosion, grenade, electric and corrosion attack objects with their art
// (indicator rings, bursts, bolts, the corrosion field and its stack marks) and sounds.
// Registered once; RegisterWeaponTemplates calls it.
namespace content {

inline constexpr const char* kExplosionWeaponTemplate = "Assets/Content/Prefabs/Weapon/Weapon_Explosion";
inline constexpr const char* kGrenadeTemplate = "Assets/Content/Prefabs/Weapon/Weapon_Grenade";
inline constexpr const char* kElectricWeaponTemplate = "Assets/Content/Prefabs/Weapon/Weapon_Electric";
inline constexpr const char* kStaticTemplate = "Assets/Content/Prefabs/Weapon/Weapon_Static";
inline constexpr const char* kCorrosionWeaponTemplate = "Assets/Content/Prefabs/Weapon/Weapon_Corrosion";
inline constexpr const char* kPoisonTemplate = "Assets/Content/Prefabs/Weapon/Weapon_Poison";
inline constexpr const char* kCorrosionMarkTemplate = "Assets/Content/Effect/VFX_Corrosion";

void RegisterAreaAttackTemplates();

}  // namespace content
