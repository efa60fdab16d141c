#pragma once
// A cleared extra stage: presence in the map means cleared.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct Save_ExtraStage {
  int32_t groupId = 0;
  HALCY_RECORD_FIELDS(Save_ExtraStage, groupId)
};
