#pragma once
// One level (ID) of a node (GroupID) of the upgrade tree.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Enum/NodeType.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordFields.h"

struct DataTable_Node {
  std::int32_t GroupID = 0;
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  NodeType node_type{};
  std::int32_t node_level = 0;
  CurrencyType currency_type{};
  float Currency_Value = 0.0f;
  std::int32_t stat_ID = 0;
  float stat_Value = 0.0f;
  TextEnum node_name{};
  TextEnum node_description{};
  std::optional<std::string> icon_path;
  HALCY_RECORD_FIELDS(DataTable_Node, GroupID, ID, Release, node_type, node_level, currency_type,
                      Currency_Value, stat_ID, stat_Value, node_name, node_description, icon_path)
};

// The older copy of the node table (node_prev) has the same columns: it reads into the same
// rows rather than a copied type.
using DataTable_Node_Prev = DataTable_Node;
