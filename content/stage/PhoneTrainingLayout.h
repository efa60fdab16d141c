#pragma once
// The training stage's HUD on a phone. The stick rests in the lower left and the HP bar
// takes the top left, so the training panel moves to the right column, from the top of the
// safe area down to the DISCONNECT button, shrinking when that column is shorter than the
// panel. The earned panel either stays above it in that column or, where that would leave
// the training panel too small, moves to the top row between the HP bar and the column
// (shrinking too when the row is narrow). Re-placed whenever the screen or the UI size
// changes; nothing of it runs on a desktop.
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace content::stagekit {

class PhoneTrainingLayout : public engine::Behaviour {
 public:
  // Canvas units kept between the panels and from the safe area's edges.
  static constexpr float kGap = 12;

  // Where the two panels go, as top-right corners and uniform scales, in the canvas's units.
  struct Placement {
    engine::Vector2 panelTopRight;
    float panelScale = 1;
    engine::Vector2 earnedTopRight;
    float earnedScale = 1;
    bool earnedInTopRow = false;
  };
  // `safe`: the safe area; `hpRight`: the HP panel's right end; `buttonTop`: the top of the
  // DISCONNECT button; the sizes are the panels' unscaled sizes.
  static Placement Arrange(const engine::Rect& safe, float hpRight, float buttonTop, engine::Vector2 panelSize,
                           engine::Vector2 earnedSize);

  engine::Ref<engine::RectTransform> panel, earned, hp, button;

  // Anchors both panels by their top-right corner, so the edge pinning of the rest of the
  // HUD leaves them to this layout. Called while the HUD is built.
  static void AnchorTopRight(engine::RectTransform& rt);

 protected:
  void LateUpdate() override;
};

}  // namespace content::stagekit
