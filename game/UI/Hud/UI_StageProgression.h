#pragma once
// The sector-progress widget: a bar filled by the share of sector rows recorded as cleared,
// an optional percentage text, and one dot per sector in ID order (cleared, locked, and the
// first uncleared one blinking towards the blink colour). Dots may override their colours.
//
//   progression.dotImages = {...};   // one per sector, in ID order
//   progression.Refresh();           // after the save changes
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct DotColorOverride {
  int dotIndex = 0;  // the dot's number, counted from 1
  bool overrideClearedColor = false;
  engine::Color clearedColor{1, 1, 1, 1};
  bool overrideLockedColor = false;
  engine::Color lockedColor{0.5f, 0.5f, 0.5f, 0.5f};
  bool overrideBlinkBaseColor = false;
  engine::Color blinkBaseColor{0.5f, 0.5f, 0.5f, 0.5f};
};

class UI_StageProgression : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::Text> progressText;
  std::vector<engine::Ref<engine::Image>> dotImages;
  float blinkSpeed = 1.5f;
  engine::Color clearedDotColor{1, 1, 1, 1};
  engine::Color currentDotBlinkColor{1, 0.92156863f, 0.015686275f, 1};
  engine::Color lockedDotColor{0.5f, 0.5f, 0.5f, 0.5f};
  std::vector<DotColorOverride> dotColorOverrides;

  // Recomputes the bar and the dots from the save and the sector table.
  void Refresh();
  // The blinking dot's index, or -1 when none blinks.
  int BlinkingDot() const { return blinkingDot_; }
  // The override map as built at creation (key: dot index from 0).
  const std::map<int, DotColorOverride>& DotColorOverrideMap() const { return _dotColorOverrideMap; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void RefreshBar();
  void RefreshDots();
  void StopBlink();
  engine::Routine Blink(engine::Ref<engine::Image> dot, engine::Color from);

  std::map<int, DotColorOverride> _dotColorOverrideMap;
  engine::RoutineHandle _blinkingRoutine;
  int blinkingDot_ = -1;
};
