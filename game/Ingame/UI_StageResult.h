#pragma once
// What every stage result popup (win, fail, pause) is handed when it opens. The popup
// takes what it needs during InitResult; a pause popup may keep the live totals, which
// the run controller empties once the run is banked.
#include <map>

#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Format/OrderedMap.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"
#include "game/Ingame/Enum_GameMode.h"

// A run's currency totals, in the order the run first collected each currency: the result
// rows list them in that order.
using RunCurrencyMap = OrderedMap<CurrencyType, int>;

struct StageResultData {
  Enum_GameMode gameMode = Enum_GameMode::Mode_Sector;
  RunCurrencyMap* currency = nullptr;
  std::map<int, int>* modules = nullptr;
  int groupId = 0;
  int dataId = 0;
};

class UI_StageResult : public PopupBaseBehaviour {
 public:
  virtual void InitResult(Enum_ResultType type, const StageResultData& data) = 0;
};
