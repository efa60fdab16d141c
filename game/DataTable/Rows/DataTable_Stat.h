#pragma once
// The definition of one stat id: its texts, percent flag, lower bound and starting value.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct DataTable_Stat {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::optional<std::string> stat;
  TextEnum name{};
  TextEnum description{};
  bool isPercent = false;
  BigDouble Min_Value;
  BigDouble Initial_Data;
  std::int32_t UI_Visibility = 0;
  std::optional<std::string> Icon_Path;
  std::optional<std::string> Icon_Path_2;
  HALCY_RECORD_FIELDS(DataTable_Stat, ID, Release, stat, name, description, isPercent, Min_Value,
                      Initial_Data, UI_Visibility, Icon_Path, Icon_Path_2)
};
