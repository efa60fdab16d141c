/*
 * Keeps one row as plain data, moved in and out through the HALCY_RECORD_FIELDS list, whose order
 * has to match the members.
 */
#pragma once
// One sector level of the campaign.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct DataTable_Mode_Sector {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::int32_t Stage = 0;
  std::int32_t Enm_GroupID = 0;
  BigDouble Correct_Cycle;
  BigDouble Enm_HP;
  BigDouble Enm_HP_Correct;
  BigDouble Enm_DMG;
  BigDouble Enm_DMG_Correct;
  // A float, while its correction and the HP and damage columns are BigDouble; the member type has
  // to agree with what the column holds.
  float Enm_DEF = 0.0f;
  BigDouble Enm_DEF_Correct;
  float Mode_CurruptionLevel = 0.0f;
  // A single boss block of five columns, indices 12 to 16.
  BigDouble BossAppear;
  std::int32_t Boss_ID = 0;
  float Boss_SizeMultiply = 0.0f;
  BigDouble Boss_HP;
  BigDouble Boss_DMG;
  std::int32_t resource_bit_amount = 0;
  std::int32_t resource_byte_amount = 0;
  std::int32_t resource_ram_amount = 0;
  HALCY_RECORD_FIELDS(DataTable_Mode_Sector, ID, Release, Stage, Enm_GroupID, Correct_Cycle, Enm_HP,
                      Enm_HP_Correct, Enm_DMG, Enm_DMG_Correct, Enm_DEF, Enm_DEF_Correct,
                      Mode_CurruptionLevel, BossAppear, Boss_ID, Boss_SizeMultiply, Boss_HP, Boss_DMG,
                      resource_bit_amount, resource_byte_amount, resource_ram_amount)
};
