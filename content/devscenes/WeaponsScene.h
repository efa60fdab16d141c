#pragma once
// A development scene of the prototype weapons: on the left a stand-in player's aimed weapon
// and homing-test weapon fire at circling targets; on the right a chain lightning strikes a
// zigzag of targets whose captions show each level's falloff and the stun.
namespace content {

void RegisterWeaponsScene();

}  // namespace content
