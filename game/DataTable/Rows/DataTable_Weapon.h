/*
 * Stores one row as plain data, converted through the HALCY_RECORD_FIELDS list; members and list
 * must stay in the same order. Descriptive columns come first, then modifiers and base values, and
 * the stat pairs close the row.
 */
#pragma once
// One weapon (base or extra): kind, function key, modifiers, base values and six stat bonuses.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Enum/AttackType.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct DataTable_Weapon {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  AttackType attack_type{};
  TextEnum name{};
  TextEnum description{};
  std::optional<std::string> function;
  BigDouble modifier_atkspd;
  BigDouble modifier_dmg;
  BigDouble modifier_fixdmg;
  // Both paths are optional, so a missing text stays distinct from an empty one.
  std::optional<std::string> resource_path;
  std::optional<std::string> beshotVFX_path;
  std::int32_t beshotVFX_multiply = 0;
  BigDouble dmg_base;
  BigDouble dmg_fixed;
  BigDouble atk_speed;
  BigDouble distance;
  BigDouble area;
  BigDouble knockback;
  // Six id and value pairs close the row: pair n starts at index 18 + 2 * (n - 1), so stat_ID_06
  // is element 28 and stat_v_06 is 29.
  std::int32_t stat_ID_01 = 0;
  BigDouble stat_v_01;
  std::int32_t stat_ID_02 = 0;
  BigDouble stat_v_02;
  std::int32_t stat_ID_03 = 0;
  BigDouble stat_v_03;
  std::int32_t stat_ID_04 = 0;
  BigDouble stat_v_04;
  std::int32_t stat_ID_05 = 0;
  BigDouble stat_v_05;
  std::int32_t stat_ID_06 = 0;
  BigDouble stat_v_06;
  HALCY_RECORD_FIELDS(DataTable_Weapon, ID, Release, attack_type, name, description, function,
                      modifier_atkspd, modifier_dmg, modifier_fixdmg, resource_path, beshotVFX_path,
                      beshotVFX_multiply, dmg_base, dmg_fixed, atk_speed, distance, area, knockback,
                      stat_ID_01, stat_v_01, stat_ID_02, stat_v_02, stat_ID_03, stat_v_03, stat_ID_04,
                      stat_v_04, stat_ID_05, stat_v_05, stat_ID_06, stat_v_06)
};
