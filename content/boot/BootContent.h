#pragma once
// The scenes a player meets from launch: the photosensitivity caution (the first scene),
// the two title scenes and the reboot ending, with the loading and reboot overlays.
namespace content {

// Registers the scenes and templates and makes the caution scene the first scene.
void RegisterBootContent();

}  // namespace content
