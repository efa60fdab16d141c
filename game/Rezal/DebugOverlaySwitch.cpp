/*
 * Writes the current render system's debug-line setting outright, without restoring an earlier
 * value, and does nothing when no system exists.
 */
#include "game/Rezal/DebugOverlaySwitch.h"

#include "engine/render/RenderSystem.h"

namespace Rezal {

void DebugOverlaySwitch::OnEnable() {
  if (engine::RenderSystem* r = engine::RenderSystem::Current()) r->SetDrawDebugLines(true);
}

void DebugOverlaySwitch::OnDisable() {
  if (engine::RenderSystem* r = engine::RenderSystem::Current()) r->SetDrawDebugLines(false);
}

}  // namespace Rezal
