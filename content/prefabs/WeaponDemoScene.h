#pragma once
// "Weapons/Demo": a practice range where the player's projectile weapon fires fans of shots
// at a row of targets (a stand-in stage until the stage scenes exist).
inline constexpr const char* kWeaponDemoScene = "Weapons/Demo";
void RegisterWeaponDemoScene();
