#pragma once
// A cleared overclock level; a group's list gains one entry per level first cleared.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct Save_Overclock {
  int32_t groupId = 0;  // GroupID of the overclock row; equal to the map key
  int32_t dataId = 0;   // ID of the cleared row (the level)
  HALCY_RECORD_FIELDS(Save_Overclock, groupId, dataId)
};
