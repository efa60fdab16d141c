#pragma once
// The attack-object templates of the projectile weapon, registered by address: the shot,
// the second and later shots of a fan ("_additional"), the fragment and the deadbolt.
// Call once before the first stage (the game's start-up and the tests do).
void RegisterWeaponTemplates();
