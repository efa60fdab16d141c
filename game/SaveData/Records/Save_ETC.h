#pragma once
// Which currencies the currency rows have revealed (1 = shown). Bit is always shown.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct Save_ETC {
  int32_t visible_Byte = 0;
  int32_t visible_RAM = 0;
  int32_t visible_Cache = 0;
  int32_t visible_Script = 0;
  HALCY_RECORD_FIELDS(Save_ETC, visible_Byte, visible_RAM, visible_Cache, visible_Script)
};
