#pragma once
// The stage's layer matrix: which body and attack layers report triggers with which. Enemy
// bodies meet the player's body and the player's attacks, never each other or the pickups;
// pickups meet nothing (the magnet finds them by query), nor does the default layer. Applied by the enemy
// manager, which every stage holds.
namespace StageLayers {
void Apply();
int PlayerBody();
int EnemyBody();
}  // namespace StageLayers
