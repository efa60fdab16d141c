#pragma once
// The stage HUD on a phone: every widget placed about the centre of the 1280x720 layout is
// pinned instead to the screen edge or corner it sits near, kept inside the safe area, so a
// wider (or larger-preset) screen keeps the HUD at its edges; the boss gauge stretches
// between the HP panel and the earned panel, or on a row of its own under them where that
// room is too narrow. Set up on the first frame, once every mode has added its widgets;
// nothing of it runs on a desktop.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

class MobileMatchHudEdges;

namespace content::stagekit {

class PhoneHudLayout : public engine::Behaviour {
 protected:
  void Start() override;
};

// Moves the boss gauge down to a row of its own, spanning from the HP panel's left end to
// the earned panel, while the room beside the HP panel is narrower than a readable gauge,
// and back up once it is not (the screen or the UI size changed).
class PhoneBossGaugeRow : public engine::Behaviour {
 public:
  // Canvas units between the two panels below which the gauge leaves the top row.
  static constexpr float kMinWidth = 200;
  // How far the gauge's own row lies under the top row.
  static constexpr float kDrop = 90;

  engine::Ref<MobileMatchHudEdges> edges;
  engine::Ref<engine::RectTransform> hpLeft, hpRight, earnedLeft;
  // The gauge's parts that move down.
  std::vector<engine::Ref<engine::RectTransform>> parts;
  float topRowInset = 24;

  bool lowered() const { return lowered_; }
  // Before the edge matcher measures, so a move is matched in the same frame.
  int ExecutionOrder() const override { return -10; }

 protected:
  void LateUpdate() override;

 private:
  bool lowered_ = false;
};

}  // namespace content::stagekit
