#pragma once
// Unlocked achievements: id to unlock time in Unix seconds; an id is present only once unlocked.
#include <cstdint>
#include "game/DataTable/Format/OrderedMap.h"
#include "game/DataTable/Format/RecordFields.h"

struct SaveData_Achievement {
  OrderedMap<int32_t, int64_t> unlockTimes;
  HALCY_RECORD_FIELDS(SaveData_Achievement, unlockTimes)
};
