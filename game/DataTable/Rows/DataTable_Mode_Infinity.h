#pragma once
// One infinity level; only the key is read. The wire types follow the columns, not their names.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct DataTable_Mode_Infinity {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  float PlayTime = 0.0f;
  float Entity_Scale = 0.0f;
  std::int32_t Enm_GroupID = 0;
  BigDouble Correct_Cycle;
  float spawn_interval = 0.0f;
  float spawn_interval_add = 0.0f;
  float spawn_max = 0.0f;
  float spawn_max_add = 0.0f;
  BigDouble alter_rate;
  BigDouble alter_rate_add;
  BigDouble enhance_rate;
  BigDouble enhance_rate_add;
  float corrupt_rate = 0.0f;
  BigDouble corrupt_rate_add;
  BigDouble Enm_HP;
  BigDouble Enm_HP_add;
  BigDouble Enm_DMG;
  BigDouble Enm_DMG_add;
  float Enm_DEF = 0.0f;
  BigDouble Enm_DEF_Correct;
  HALCY_RECORD_FIELDS(DataTable_Mode_Infinity, ID, Release, PlayTime, Entity_Scale, Enm_GroupID,
                      Correct_Cycle, spawn_interval, spawn_interval_add, spawn_max, spawn_max_add, alter_rate,
                      alter_rate_add, enhance_rate, enhance_rate_add, corrupt_rate, corrupt_rate_add, Enm_HP,
                      Enm_HP_add, Enm_DMG, Enm_DMG_add, Enm_DEF, Enm_DEF_Correct)
};
