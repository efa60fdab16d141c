#pragma once
// A demo stage of the area attacks: a corrosion field around the player marking the enemies
// inside, an explosion placing its areas among a pack, and the electric chain jumping along
// a line of enemies. Everything runs on its own; screenshots show all three at once.
namespace content {

inline constexpr const char* kAreaAttackDemoScene = "Game/TestScenes/AreaAttacks";

void RegisterAreaAttackDemoScene();

}  // namespace content
