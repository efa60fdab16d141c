#pragma once
// The stage scenes and their popups: the sector stage Addresses::kSectorScene
// with its HUD, and the sector's clear, fail and pause popups.
class IngameManager;
class ModeSectorScene;

namespace content {
void RegisterStageContent();
// The sector HUD on a canvas of its own, wired to the run controller and the stage's
// controller (the stage bench builds it too).
void BuildSectorHud(ModeSectorScene& controller, IngameManager& run);
}  // namespace content
