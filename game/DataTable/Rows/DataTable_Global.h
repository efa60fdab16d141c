#pragma once
// Global tuning constants; only row 1 is read.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Format/RecordFields.h"

struct DataTable_Global {
  std::int32_t ID = 0;
  float Knockback_Duration = 0.0f;
  float BossKill_Countdown = 0.0f;
  float Benchmark_DescentDuration = 0.0f;
  std::optional<std::string> Temp_Locale_Laguage;
  float Key_HoldTime = 0.0f;
  HALCY_RECORD_FIELDS(DataTable_Global, ID, Knockback_Duration, BossKill_Countdown, Benchmark_DescentDuration,
                      Temp_Locale_Laguage, Key_HoldTime)
};
