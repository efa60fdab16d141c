#pragma once
// A development scene of the prototype enemies: each kind spawned around a circling stand-in
// player, a scarecrow in the middle, and a test zapper hitting one enemy at a time so deaths,
// the malware's fuse and the trojan's split all show within a few seconds.
namespace content {

void RegisterPrototypeEnemiesScene();

}  // namespace content
