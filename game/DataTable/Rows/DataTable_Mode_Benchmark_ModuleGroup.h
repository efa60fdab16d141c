#pragma once
// One entry of a benchmark module-drop list (GroupID); every entry takes part.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct DataTable_Mode_Benchmark_ModuleGroup {
  std::int32_t GroupID = 0;
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::int32_t Module_ID = 0;
  std::int32_t Share = 0;
  HALCY_RECORD_FIELDS(DataTable_Mode_Benchmark_ModuleGroup, GroupID, ID, Release, Module_ID, Share)
};
