#pragma once
// One achievement; unlocks and the achievement save name it by ID.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordFields.h"

struct DataTable_Achievement {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::int32_t Level = 0;
  std::optional<std::string> steam_api_name;
  std::optional<std::string> stove_stat_ID;
  std::optional<std::string> stove_achievement_ID;
  TextEnum Archivement_name{};
  TextEnum Archivement_desc{};
  std::optional<std::string> icon_active;
  std::optional<std::string> icon_deactive;
  HALCY_RECORD_FIELDS(DataTable_Achievement, ID, Release, Level, steam_api_name, stove_stat_ID,
                      stove_achievement_ID, Archivement_name, Archivement_desc, icon_active, icon_deactive)
};
