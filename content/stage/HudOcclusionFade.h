#pragma once
// Keeps the player visible under the stage HUD: a HUD panel the player's ship moves under
// fades to `fadedAlpha` until the ship leaves it. The HUD still draws above the world; only
// its opacity gives way. Put on the HUD canvas; its panels are the canvas's direct children
// (or, for a panel without a face of its own, their direct children), taken at its start.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"

class HudOcclusionFade : public engine::Behaviour {
 public:
  float fadedAlpha = 0.3f;
  // Screen pixels around the ship's centre that count as the ship.
  float margin = 28;
  // Alpha change per second.
  float fadeSpeed = 6;

  // Whether a ship at `screenPoint` (with `margin`) lies over the rectangle.
  static bool Covers(const engine::RectTransform& rect, engine::Vector2 screenPoint, float margin);
  // The panels taken at the start, for inspection.
  std::size_t PanelCount() const { return panels_.size(); }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Panel {
    engine::Ref<engine::CanvasGroup> group;
    std::vector<engine::Ref<engine::RectTransform>> faces;
  };
  std::vector<Panel> panels_;
};
