#pragma once
// One entry of a spawn list (GroupID); takes part only when Release is exactly 1.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct DataTable_EnemyGroup {
  std::int32_t GroupID = 0;
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::int32_t EnemyID = 0;
  std::int32_t Share = 0;
  HALCY_RECORD_FIELDS(DataTable_EnemyGroup, GroupID, ID, Release, EnemyID, Share)
};
