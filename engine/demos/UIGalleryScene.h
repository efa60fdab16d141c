#pragma once
// An engine test scene with one of every UI widget, built in code: buttons, toggles in a
// group, a slider, a dropdown, a scroll list in a vertical layout, a grid, images and texts.
namespace engine {

inline constexpr const char* kUIGalleryTestScene = "Engine/TestScenes/UIGallery";

// Registers the scene once per process.
void RegisterUIGalleryScene();

}  // namespace engine
