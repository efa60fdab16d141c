#pragma once
// When a node cell appears on the map: a set of progress flags that must all hold (a bought
// node level, a cleared sector, overclock, extra stage, the game cleared or not yet).
//
//   cell.showCondition = ShowConditionComponent{ShowConditionType::NodeLevel, 2000, 1};
//   if (cond.IsShow()) ...
#include <cstdint>

#include "game/DataTable/DataTableTypes.h"
#include "game/DataTable/Rows/DataTable_Node.h"

struct DataTable_Mode_ExtraStage;
struct DataTable_Mode_Overclock;
struct DataTable_Mode_Sector;

class SaveDataManager;

enum class ShowConditionType : std::uint32_t {
  None = 0,
  NodeLevel = 1,
  SectorStage = 2,
  OverclockStage = 4,
  BenchmarkStage = 8,
  ExtraStage = 16,
  GameClear = 32,
};

constexpr ShowConditionType operator|(ShowConditionType a, ShowConditionType b) {
  return static_cast<ShowConditionType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(ShowConditionType set, ShowConditionType flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

// The tables the conditions look up; by default the game's loaded tables.
struct ShowConditionTables {
  const GroupedTable<DataTable_Node>& node;
  const KeyedTable<DataTable_Mode_Sector>& sector;
  const GroupedTable<DataTable_Mode_Overclock>& overclock;
  const GroupedTable<DataTable_Mode_ExtraStage>& extraStage;
  static ShowConditionTables Loaded();
};

struct ShowConditionComponent {
  ShowConditionType showConditionType = ShowConditionType::None;
  std::int32_t Node_ShowGroupId = 0;
  std::int32_t Node_ShowLevel = 0;
  std::int32_t Sector_ShowStageClearNumber = 0;
  std::int32_t Sector_ShowOverclockClearNumber = 0;
  std::int32_t Sector_ShowBenchmarkClearNumber = 0;  // kept for the layout; no rule reads it
  std::int32_t Sector_ShowExtraStageClearNumber = 0;
  bool GameClear_Show = false;

  // Every set flag holds (BenchmarkStage takes part in none); None always shows.
  bool IsShow(SaveDataManager& save, const ShowConditionTables& tables) const;
  bool IsShow() const;
};
