#pragma once
// A cleared infinity stage: presence in the map means cleared.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct Save_Infinity {
  int32_t InfinityId = 0;
  HALCY_RECORD_FIELDS(Save_Infinity, InfinityId)
};
