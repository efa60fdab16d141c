#pragma once
// The object templates of the player, every enemy kind, the pickups and module boxes, and
// the busy-stage scene "Game/TestScenes/Stage" that shows them together.
inline constexpr const char* kStageTestScene = "Game/TestScenes/Stage";

void RegisterCharacterContent();
