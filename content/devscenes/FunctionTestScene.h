#pragma once
// The function-test scene: the driver spawns test characters and the prototype monsters
// around a stand-in player armed with the prototype weapons, grows the monsters' numbers every
// ten seconds and brings a boss at 20 s with its gauge. Keys: K kills a random character, M
// spawns a monster, 1 spawns a character, Z / X / C fire the three shake tests.
namespace content {

void RegisterFunctionTestScene();

}  // namespace content
