#pragma once
// One page (ID) of a tutorial (GroupID); delays and focus come from the group's first row.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordFields.h"

struct DataTable_Tutorial {
  std::int32_t GroupID = 0;
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  std::int32_t node_ID = 0;
  std::int32_t page = 0;
  float Move_Delay = 0.0f;
  float Open_Delay = 0.0f;
  std::optional<std::string> templates;
  TextEnum title{};
  TextEnum subtitle{};
  float transform_x = 0.0f;
  float transform_y = 0.0f;
  float transform_scale = 0.0f;
  HALCY_RECORD_FIELDS(DataTable_Tutorial, GroupID, ID, Release, node_ID, page, Move_Delay, Open_Delay,
                      templates, title, subtitle, transform_x, transform_y, transform_scale)
};
