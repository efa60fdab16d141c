#pragma once
// One variant (ID) of an enemy (GroupID); value_01..07 are the kind's own parameters.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Enum/EnemyType.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct DataTable_Enemy {
  std::int32_t GroupID = 0;
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  TextEnum name{};
  TextEnum description{};
  std::optional<std::string> resource;
  EnemyType Enemy_Type{};
  CurrencyType DropCurrency{};
  float Resist = 0.0f;
  std::optional<std::string> function;
  BigDouble Enm_DMG_Multiply;
  BigDouble Enm_HP_Multiply;
  BigDouble value_01;
  BigDouble value_02;
  BigDouble value_03;
  BigDouble value_04;
  BigDouble value_05;
  BigDouble value_06;
  BigDouble value_07;
  HALCY_RECORD_FIELDS(DataTable_Enemy, GroupID, ID, Release, name, description, resource, Enemy_Type,
                      DropCurrency, Resist, function, Enm_DMG_Multiply, Enm_HP_Multiply, value_01, value_02,
                      value_03, value_04, value_05, value_06, value_07)
};
