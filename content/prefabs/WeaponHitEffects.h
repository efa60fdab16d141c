#pragma once
// Hit effects the explosion weapon and the poison extra show on the enemy they hit: a hot
// flash ring for a burst, a toxic flicker for a poison stack. RegisterWeaponTemplates calls it.
namespace content {

inline constexpr const char* kExplosionHitEffect = "Assets/Content/Effect/VFX_Hit_Explosion";
inline constexpr const char* kPoisonHitEffect = "Assets/Content/Effect/VFX_Poison";

void RegisterWeaponHitEffects();

}  // namespace content
