/*
 * Turns one module level row into a map from column name to text, from which a description
 * template takes its values. Simple columns are written one by one. The three stat columns go
 * through a loop that also looks each stat up in the stat table to get a readable name.
 */
#include "game/UI/ModulePanel/ModuleDescriptionText.h"

#include <fmt/format.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/Enum/EnumNames.h"
#include "game/HalcyFramework/Localization/GlobalText.h"

NodeValueMap CreateModuleDataValueMap(const DataTable_Module& row, const KeyedTable<DataTable_Stat>& stats) {
  NodeValueMap map;
  map["GroupID"] = std::to_string(row.GroupID);
  map["ID"] = std::to_string(row.ID);
  map["Release"] = std::to_string(row.Release);
  map["name"] = GlobalText::GetGlobal(row.name);
  map["description"] = GlobalText::GetGlobal(row.description);
  map["function"] = row.function.value_or("");
  map["attack_type"] = std::string(EnumName(row.attack_type));
  map["currentWatt"] = engine::FormatFloat(row.currentWatt);
  map["optional_v_01"] = row.optional_v_01.ToString();
  map["optional_v_02"] = row.optional_v_02.ToString();
  map["optional_v_03"] = row.optional_v_03.ToString();
  map["Resource"] = row.Resource.value_or("");
  // The values are references into row, not copies, so this list must not outlive the call.
  const struct {
    const char* suffix;
    std::int32_t id;
    const BigDouble& value;
  } statColumns[] = {{"01", row.stat_ID_01, row.stat_v_01},
                     {"02", row.stat_ID_02, row.stat_v_02},
                     {"03", row.stat_ID_03, row.stat_v_03}};
  for (const auto& s : statColumns) {
    // The suffix builds the keys: for "02" with id 7 the map gets stat_ID_02 = "7", then stat_v_02
    // and, if the stat is found, stat_name_02.
    map[std::string("stat_ID_") + s.suffix] = std::to_string(s.id);
    map[std::string("stat_v_") + s.suffix] = s.value.ToString();
    // An id of 0 or less counts as no stat: it gets no name key and logs no error.
    if (s.id <= 0) continue;
    if (const auto* stat = stats.TryGet(s.id)) {
      map[std::string("stat_name_") + s.suffix] = GlobalText::GetGlobal((*stat)->description);
    } else {
      engine::Log::Error(fmt::format("[UI_Module_Infomation] stat {} of module {} is not in the stat table",
                                     s.id, row.ID));
    }
  }
  map["Currency_type"] = std::string(EnumName(row.Currency_type));
  map["currency_amount"] = std::to_string(row.currency_amount);
  map["UpgradeCurrenyType"] = std::string(EnumName(row.UpgradeCurrenyType));
  map["UpgradeCurrency_amount"] = std::to_string(row.UpgradeCurrency_amount);
  return map;
}
