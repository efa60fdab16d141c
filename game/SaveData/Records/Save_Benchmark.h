#pragma once
// Benchmark results: best and latest total damage of a run, as whole numbers.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct Save_Benchmark {
  int64_t HighRecord = 0;
  int64_t lastRecord = 0;
  HALCY_RECORD_FIELDS(Save_Benchmark, HighRecord, lastRecord)
};
