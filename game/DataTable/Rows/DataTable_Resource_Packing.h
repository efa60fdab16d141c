#pragma once
// One band of the split of a dropped amount into items.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct DataTable_Resource_Packing {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::int32_t Resource_SpawnCount = 0;
  std::int32_t Resource_ValuePerUnit = 0;
  HALCY_RECORD_FIELDS(DataTable_Resource_Packing, ID, Release, Resource_SpawnCount, Resource_ValuePerUnit)
};
