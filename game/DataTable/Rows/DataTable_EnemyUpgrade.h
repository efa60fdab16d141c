#pragma once
// The tuning of one enemy upgrade kind; found by Enemy_Upgrade, never by ID.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>

#include "game/DataTable/Enum/EnemyUpgrade.h"
#include "game/DataTable/Format/RecordFields.h"

struct DataTable_EnemyUpgrade {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  EnemyUpgrade Enemy_Upgrade{};
  float Enm_HP_Multiply = 0.0f;
  float Enm_DMG_Multiply = 0.0f;
  float DropCurrency_Multiply = 0.0f;
  HALCY_RECORD_FIELDS(DataTable_EnemyUpgrade, ID, Release, Enemy_Upgrade, Enm_HP_Multiply, Enm_DMG_Multiply,
                      DropCurrency_Multiply)
};
