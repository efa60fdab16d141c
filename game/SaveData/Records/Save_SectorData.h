#pragma once
// A cleared sector: presence in the sector map means cleared.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct Save_SectorData {
  int32_t SectorId = 0;
  HALCY_RECORD_FIELDS(Save_SectorData, SectorId)
};
