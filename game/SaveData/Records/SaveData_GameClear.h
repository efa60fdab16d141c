#pragma once
// The ending flag: set once the reboot ending has played.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct SaveData_GameClear {
  bool isGameClear = false;
  HALCY_RECORD_FIELDS(SaveData_GameClear, isGameClear)
};
