#pragma once
// The overclock stage Addresses::kOverclockScene with its HUD and goal panel,
// and the overclock's clear, fail and pause popups.
namespace content {
void RegisterOverclockContent();
}  // namespace content
