#pragma once
// The overclock stage "Assets/Content/Scenes/OverclockScene" with its HUD and goal panel,
// and the overclock's clear, fail and pause popups.
namespace content {
void RegisterOverclockContent();
}  // namespace content
