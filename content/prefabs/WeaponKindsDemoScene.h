#pragma once
// "Weapons/AllKinds": a practice ring where the player carries all four weapon kinds and
// all four extras at once, the way a fully unlocked save arms it, among a ring of targets.
inline constexpr const char* kWeaponKindsDemoScene = "Weapons/AllKinds";
void RegisterWeaponKindsDemoScene();
