#pragma once
// One currency kind: its drop item, icon and tint.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordFields.h"

struct DataTable_Currency {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  TextEnum name{};
  TextEnum description{};
  CurrencyType Currency_Type{};
  std::optional<std::string> Template_resource;
  std::optional<std::string> Icon_resource;
  std::optional<std::string> ColorCode;
  HALCY_RECORD_FIELDS(DataTable_Currency, ID, Release, name, description, Currency_Type, Template_resource,
                      Icon_resource, ColorCode)
};
