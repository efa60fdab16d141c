#pragma once
// The stage scenes and their popups: the sector stage "Assets/Content/Scenes/ModeSectorScene"
// with its HUD, and the sector's clear, fail and pause popups.
namespace content {
void RegisterStageContent();
}  // namespace content
