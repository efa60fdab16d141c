#pragma once
// The stat sheets as statdump prints them: one "id=value" line per stat in field order, the
// value being what StatBase::GetStatValue reads (the effective value as a double).
#include <optional>
#include <string>
#include <string_view>

class PlayerStat;
class StatBase;

enum class DumpedSheet {
  Menu,   // OutgamePlayerCharacterStat: all six layers, as the node scene's screens read it
  Stage,  // what the player character sums at its first frame, before its weapons add theirs:
          // base + nodes + overclock rewards + common modules
};

std::optional<DumpedSheet> ParseDumpedSheet(std::string_view name);

// Builds the layers and the sheet from the tables and saves behind the PlayerStat.
StatBase BuildDumpedSheet(PlayerStat& stat, DumpedSheet sheet);

// One line per stat (kStatCount), "id=value\n" each.
std::string FormatSheetLines(const StatBase& sheet);
