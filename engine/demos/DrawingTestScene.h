#pragma once
// The engine's drawing demo scene: neon sprites with material effects (glow, outline,
// flash, crack, dissolve, ring), lines (grid, looped gradient hexagon, a tapering wave,
// a jagged chain), world text, and an overlay canvas with a sliced panel, a filled bar,
// text in all six languages, a live render-target view and a radial hold ring; the
// glow and scanline passes are on. Screenshots of it check the drawing end to end.
namespace engine {

inline constexpr const char* kDrawingTestScene = "Engine/TestScenes/Drawing";

// Registers the scene once per process.
void RegisterDrawingTestScene();

}  // namespace engine
