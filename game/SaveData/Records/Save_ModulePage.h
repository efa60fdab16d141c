#pragma once
// The module equip page in use.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct Save_ModulePage {
  int32_t pageIndex = 0;
  HALCY_RECORD_FIELDS(Save_ModulePage, pageIndex)
};
