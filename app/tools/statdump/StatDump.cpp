/*
 * Builds one of two stat sheets from a PlayerStat and prints it as text, with ParseDumpedSheet
 * choosing which.
 */
#include "app/tools/statdump/StatDump.h"

#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatBase.h"

#include <fmt/format.h>

// Matching is exact: "Menu" gives no value.
std::optional<DumpedSheet> ParseDumpedSheet(std::string_view name) {
  if (name == "menu") return DumpedSheet::Menu;
  if (name == "stage") return DumpedSheet::Stage;
  return std::nullopt;
}

StatBase BuildDumpedSheet(PlayerStat& stat, DumpedSheet sheet) {
  if (sheet == DumpedSheet::Menu) {
    // Has to come before the read below, so the copied sheet reflects the current tables and
    // saves.
    stat.UpdateOutgameStat();
    return *stat.OutgamePlayerCharacterStat;
  }
  stat.InitStatus(true);
  return *stat.Stat_Base() + *stat.Node_Stat() + *stat.Overclock_Stat() + *stat.CommonModule_Stat() +
         StatBase();
}

std::string FormatSheetLines(const StatBase& sheet) {
  std::string text;
  for (const StatIdInfo& info : kStatIdList) {
    // Shortest text that reads back as the same double: "3", "0.15", "inf".
    text += fmt::format("{}={}\n", info.id, sheet.GetStatValue(info.id));
  }
  return text;
}
