#pragma once
// A completed tutorial: presence in the map means completed.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct Save_Tutorial {
  int32_t groupId = 0;
  HALCY_RECORD_FIELDS(Save_Tutorial, groupId)
};
