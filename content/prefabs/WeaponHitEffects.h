#pragma once
// Hit effects the explosion weapon and the poison extra show on the enemy they hit: a hot
// flash ring for a burst, a toxic flicker for a poison stack. RegisterWeaponTemplates calls it.
namespace content {

void RegisterWeaponHitEffects();

}  // namespace content
