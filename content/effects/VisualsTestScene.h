#pragma once
// The effects demo: every line, bolt, ring, crack, label, grid and spawner of this folder
// in one frame, for headless screenshots. Three addresses differ only in the screen
// passes: the defaults (CRT scanlines and glow on), all passes off, and the noise passes
// (glitch and VHS) added.
namespace VisualsTestScene {

inline constexpr const char* kAddress = "Game/TestScenes/Visuals";
inline constexpr const char* kPlainAddress = "Game/TestScenes/Visuals/Plain";
inline constexpr const char* kNoiseAddress = "Game/TestScenes/Visuals/Noise";

void Register();

}  // namespace VisualsTestScene
