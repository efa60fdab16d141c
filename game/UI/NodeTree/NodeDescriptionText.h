#pragma once
// A node's description text: the template of its next level's row with "#variable#" parts
// (and "#variable#%" for percent values) filled from that row, and the "@title/description@"
// parts that name two texts: the label shows the title, the information panel lists both.
//
//   auto values = CreateNodeDataValueMap(row, DataTableLoader::instance().Stat());
//   std::string text = ProcessTemplateText(GlobalText::GetGlobal(row.node_description), values);
//   SpecialDescription special = ParseSpecialDescription(text);  // special.text, special.keys
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/DataTable/DataTableTypes.h"
#include "game/DataTable/Rows/DataTable_Node.h"

struct DataTable_Stat;

using NodeValueMap = std::map<std::string, std::string, std::less<>>;

// node_id, node_name, node_description, node_level, node_type, stat_ID (the stat's description
// text), stat_Value, currency_type, Currency_Value, icon_path.
NodeValueMap CreateNodeDataValueMap(const DataTable_Node& row, const KeyedTable<DataTable_Stat>& stats);

// Every "#name#" becomes its value; with "%" a numeric value is shown x 100 with a percent
// sign, a non-numeric one bare. An unknown name logs a warning and stays as written.
std::string ProcessTemplateText(const std::string& templateText, const NodeValueMap& values);

struct SpecialDescription {
  std::string text;
  // (title key, description key) pairs, each once, in the order they first appear.
  std::vector<std::pair<std::string, std::string>> keys;
};

// Replaces each "@title/description@" with the title's text. A title key that names no text
// logs an error and the part stays as written, so one bad row never stops a refresh.
SpecialDescription ParseSpecialDescription(const std::string& text);
