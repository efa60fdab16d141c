#pragma once
// What the extra-stage, infinity and training result popups share beyond every stage popup:
// the run's currency rows, banked into the save when a Win or Fail opens (a pause banks only
// when the player leaves with Back, and then once).
#include "game/UI/Screens/UI_ResultPopup.h"

class UI_ModeStageResult : public UI_ResultPopup {
 protected:
  // Fills the rows and, unless paused, banks the run; Pause freezes the stage.
  void ShowAndBank(Enum_ResultType type, const StageResultData& data, bool showRows);
};
