/*
 * Holds one row as plain data with no logic of its own: the values are read and written through
 * the list passed to HALCY_RECORD_FIELDS. A column therefore exists twice, as a member and as a
 * list entry, and both sequences must keep the same order. Integers and floats start at zero and
 * optional texts start absent, so those members have defined values before a row is read into
 * them.
 */
#pragma once
// One phase (ID) of an extra stage (GroupID), with up to four boss blocks.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct DataTable_Mode_ExtraStage {
  std::int32_t GroupID = 0;
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::int32_t Level = 0;
  float wait_time = 0.0f;
  std::optional<std::string> wait_anim;
  std::optional<std::string> function;
  float countdown = 0.0f;
  std::int32_t killcount = 0;
  std::int32_t beshot_count = 0;
  std::int32_t EnemyGroup_ID = 0;
  BigDouble Enemy_HP;
  BigDouble Enm_DMG;
  BigDouble Enemy_DEF;
  float monster_spawn_interval = 0.0f;
  std::int32_t monster_spawn_max = 0;
  std::int32_t monster_spawn_total = 0;
  // The four boss blocks repeat the same five columns, so block n starts at index 17 + 5 * (n -
  // 1): block 3 starts at 27. A column added to one block shifts the ones after it.
  BigDouble BossAppear_01;
  std::int32_t Boss_ID_01 = 0;
  float Boss_SizeMultiply_01 = 0.0f;
  BigDouble Boss_HP_01;
  BigDouble Boss_DMG_01;
  BigDouble BossAppear_02;
  std::int32_t Boss_ID_02 = 0;
  float Boss_SizeMultiply_02 = 0.0f;
  BigDouble Boss_HP_02;
  BigDouble Boss_DMG_02;
  BigDouble BossAppear_03;
  std::int32_t Boss_ID_03 = 0;
  float Boss_SizeMultiply_03 = 0.0f;
  BigDouble Boss_HP_03;
  BigDouble Boss_DMG_03;
  BigDouble BossAppear_04;
  std::int32_t Boss_ID_04 = 0;
  float Boss_SizeMultiply_04 = 0.0f;
  BigDouble Boss_HP_04;
  BigDouble Boss_DMG_04;
  std::optional<std::string> Effect_Resource;
  std::int32_t Volume_Glitch = 0;
  std::int32_t Volume_Vhs = 0;
  // Stored as optional text, not as a TextEnum, in spite of the name.
  std::optional<std::string> result_TextEnum;
  HALCY_RECORD_FIELDS(DataTable_Mode_ExtraStage, GroupID, ID, Release, Level, wait_time, wait_anim, function,
                      countdown, killcount, beshot_count, EnemyGroup_ID, Enemy_HP, Enm_DMG, Enemy_DEF,
                      monster_spawn_interval, monster_spawn_max, monster_spawn_total, BossAppear_01,
                      Boss_ID_01, Boss_SizeMultiply_01, Boss_HP_01, Boss_DMG_01, BossAppear_02, Boss_ID_02,
                      Boss_SizeMultiply_02, Boss_HP_02, Boss_DMG_02, BossAppear_03, Boss_ID_03,
                      Boss_SizeMultiply_03, Boss_HP_03, Boss_DMG_03, BossAppear_04, Boss_ID_04,
                      Boss_SizeMultiply_04, Boss_HP_04, Boss_DMG_04, Effect_Resource, Volume_Glitch,
                      Volume_Vhs, result_TextEnum)
};
