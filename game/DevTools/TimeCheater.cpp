/*
 * Start passes the stored factor on once; a later setter call changes only the field.
 */
#include "game/DevTools/TimeCheater.h"

#include "game/HalcyFramework/Base/TimeScaleHelper.h"

void TimeCheater::Start() { TimeScaleHelper::instance()->SetCheatTimeScale(_global_TimeScale); }
