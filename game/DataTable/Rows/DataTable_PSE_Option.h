#pragma once
// One material whose effect strength follows the screen-effect option level.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Format/RecordFields.h"

struct DataTable_PSE_Option {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::optional<std::string> resource_path;
  std::optional<std::string> template_path;
  std::optional<std::string> variable_name;
  float v_upper = 0.0f;
  float v_middle = 0.0f;
  float v_lower = 0.0f;
  HALCY_RECORD_FIELDS(DataTable_PSE_Option, ID, Release, resource_path, template_path, variable_name, v_upper,
                      v_middle, v_lower)
};
