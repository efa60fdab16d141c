#pragma once
// The scenes a player meets from launch: the photosensitivity caution (the first scene),
// the two title scenes and the reboot ending, with the loading and reboot overlays.
namespace content {

inline constexpr const char* kCautionScene = "Assets/Content/Scenes/CautionScene";
inline constexpr const char* kTitleSceneFirst = "Assets/Content/Scenes/TitleScene_First";
inline constexpr const char* kTitleScene = "Assets/Content/Scenes/TitleScene";
inline constexpr const char* kRebootScene = "Assets/Content/Scenes/RebootScene";

// Registers the scenes and templates and makes the caution scene the first scene.
void RegisterBootContent();

}  // namespace content
