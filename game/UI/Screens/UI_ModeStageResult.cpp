/*
 * Shared opening step of the mode popups; dict_Currency must be set first because both ShowRows
 * and BankCurrencies read it.
 */
#include "game/UI/Screens/UI_ModeStageResult.h"

#include "game/HalcyFramework/Base/TimeScaleHelper.h"

void UI_ModeStageResult::ShowAndBank(Enum_ResultType type, const StageResultData& data, bool showRows) {
  dict_Currency = data.currency;
  resultType = type;
  if (showRows) ShowRows();
  if (type == Enum_ResultType::Pause) TimeScaleHelper::instance()->SetIsPaused(true);
  else if (type != Enum_ResultType::None) BankCurrencies();
}
