/*
 * Carries one row as plain data; reading and writing go through the HALCY_RECORD_FIELDS list,
 * which has to follow the member order. A new column needs both a member and a list entry at the
 * same position.
 */
#pragma once
// One level (ID) of an overclock challenge (GroupID), with its goal and reward stats.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct DataTable_Mode_Overclock {
  std::int32_t GroupID = 0;
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::int32_t Level = 0;
  TextEnum name{};
  // The spelling is the column name by which JSON sources are keyed, so renaming the member also
  // means renaming that key in the source.
  TextEnum deacription{};
  std::optional<std::string> function;
  std::int32_t EnemyGroup_ID = 0;
  float monster_spawn_interval = 0.0f;
  std::int32_t monster_spawn_max = 0;
  std::int32_t monster_spawn_total = 0;
  float countdown = 0.0f;
  std::int32_t killcount = 0;
  std::int32_t beshot_count = 0;
  BigDouble Enemy_HP;
  BigDouble Enm_DMG;
  BigDouble Enemy_DEF;
  float monster_spawnrate_enhance = 0.0f;
  float monster_spawnrate_alter = 0.0f;
  float monster_spawnrate_corrupt = 0.0f;
  // Four id and value pairs fill the last eight columns: pair n starts at index 20 + 2 * (n - 1),
  // so stat_ID_04 is element 26 and stat_v_04 is 27.
  std::int32_t stat_ID_01 = 0;
  BigDouble stat_v_01;
  std::int32_t stat_ID_02 = 0;
  BigDouble stat_v_02;
  std::int32_t stat_ID_03 = 0;
  BigDouble stat_v_03;
  std::int32_t stat_ID_04 = 0;
  BigDouble stat_v_04;
  HALCY_RECORD_FIELDS(DataTable_Mode_Overclock, GroupID, ID, Release, Level, name, deacription, function,
                      EnemyGroup_ID, monster_spawn_interval, monster_spawn_max, monster_spawn_total,
                      countdown, killcount, beshot_count, Enemy_HP, Enm_DMG, Enemy_DEF,
                      monster_spawnrate_enhance, monster_spawnrate_alter, monster_spawnrate_corrupt,
                      stat_ID_01, stat_v_01, stat_ID_02, stat_v_02, stat_ID_03, stat_v_03, stat_ID_04,
                      stat_v_04)
};
