#pragma once
// One localized text; ID equals its TextEnum value; one column per locale code.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordFields.h"

struct DataTable_Text {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  TextEnum text_enum{};
  std::optional<std::string> ko;
  std::optional<std::string> en;
  std::optional<std::string> ja;
  std::optional<std::string> zh_CN;
  std::optional<std::string> ru;
  std::optional<std::string> pt_BR;
  HALCY_RECORD_FIELDS(DataTable_Text, ID, Release, text_enum, ko, en, ja, zh_CN, ru, pt_BR)
};
