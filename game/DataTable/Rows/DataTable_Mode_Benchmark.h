#pragma once
// One benchmark level; levels run in ascending ID order.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct DataTable_Mode_Benchmark {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::int32_t Level = 0;
  std::int32_t EnemyID = 0;
  BigDouble Enemy_HP;
  BigDouble Enemy_DEF;
  float Attack_Cycle_Min = 0.0f;
  float Attack_Cycle_Max = 0.0f;
  float Attack_Range_Min = 0.0f;
  float Attack_Range_Max = 0.0f;
  float Attack_Rotation_Min = 0.0f;
  float Attack_Rotation_Max = 0.0f;
  float Attack_ErrorRate = 0.0f;
  float Attack_DMG = 0.0f;
  float Attack_WaitTime = 0.0f;
  std::int32_t ModuleDropGroupID = 0;
  HALCY_RECORD_FIELDS(DataTable_Mode_Benchmark, ID, Release, Level, EnemyID, Enemy_HP, Enemy_DEF,
                      Attack_Cycle_Min, Attack_Cycle_Max, Attack_Range_Min, Attack_Range_Max,
                      Attack_Rotation_Min, Attack_Rotation_Max, Attack_ErrorRate, Attack_DMG, Attack_WaitTime,
                      ModuleDropGroupID)
};
