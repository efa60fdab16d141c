// When a node cell shows on the map: each progress flag against a save that has or lacks
// the progress it asks for.
#include <gtest/gtest.h>

#include <functional>

#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/UI/NodeTree/ShowConditionComponent.h"
#include "tests/savedata/SaveTestSupport.h"

namespace {

// Runs ShowConditionComponent::IsShow through a list of cases. Make and Tables build small data
// tables in memory, and each Case pairs a condition with the Progress a player has made. The loop
// writes that progress into an empty save, then asks the condition for its answer with the save
// and the tables together. A new kind of progress therefore needs a field in Progress and a line
// in the loop that stores it.
template <typename Row>
DataTableRow<Row> Make(const std::function<void(Row&)>& fill) {
  auto r = std::make_shared<Row>();
  fill(*r);
  return r;
}

// Ids and the numbers conditions ask for differ on purpose: level 2 is id 702 and stage 2 is id
// 20, so code that mixes up the two fails a case.
struct Tables {
  GroupedTable<DataTable_Node> node;
  KeyedTable<DataTable_Mode_Sector> sector;
  GroupedTable<DataTable_Mode_Overclock> overclock;
  GroupedTable<DataTable_Mode_ExtraStage> extraStage;
  Tables() {
    // Node 70 has levels 1 (id 701) and 2 (id 702).
    for (int level = 1; level <= 2; ++level) {
      node[70].insert({700 + level, Make<DataTable_Node>([&](DataTable_Node& r) {
                         r.GroupID = 70;
                         r.ID = 700 + level;
                         r.node_level = level;
                       })});
    }
    // Sector stages 1..3 are ids 10, 20, 30.
    for (int stage = 1; stage <= 3; ++stage) {
      // The condition names a stage while the save holds a sector id, so this table is the link
      // between them: stage 2 leads to id 20.
      sector.insert({stage * 10, Make<DataTable_Mode_Sector>([&](DataTable_Mode_Sector& r) {
                       r.ID = stage * 10;
                       r.Stage = stage;
                     })});
    }
    // Overclock group 5 has two levels.
    for (int id = 51; id <= 52; ++id) {
      // The number of rows in the group matters here, as it is the count the saved overclock
      // progress is measured against.
      overclock[5].insert({id, Make<DataTable_Mode_Overclock>([&](DataTable_Mode_Overclock& r) {
                             r.GroupID = 5;
                             r.ID = id;
                           })});
    }
    extraStage[8].insert({81, Make<DataTable_Mode_ExtraStage>([](DataTable_Mode_ExtraStage& r) {
                            r.GroupID = 8;
                            r.ID = 81;
                          })});
  }
  ShowConditionTables View() const { return {node, sector, overclock, extraStage}; }
};

using Type = ShowConditionType;

// The defaults describe an empty save, so a case names only what differs. Designated initializers
// must follow the order of these fields.
struct Progress {
  bool boughtNode70Level1 = false;
  int clearedSector = 0;  // highest cleared sector id, 0 for none
  // How many overclock entries to store, not the id of a group.
  int overclockGroups = 0;
  bool extraStage8 = false;
  bool gameClear = false;
};

struct Case {
  const char* what;
  ShowConditionComponent condition;
  Progress progress;
  bool shows;
};

// Builds a condition with one type and lets fill set the fields that type reads. An empty
// std::function throws when called, hence the check for cases without settings.
ShowConditionComponent Cond(Type type, const std::function<void(ShowConditionComponent&)>& fill = {}) {
  ShowConditionComponent c;
  c.showConditionType = type;
  if (fill) fill(c);
  return c;
}

class ShowConditionTest : public SaveFixture {};

TEST_F(ShowConditionTest, EveryFlagAgainstTheSave) {
  auto node70 = [](int level) {
    // The level is captured by value because the returned lambda runs after the outer call has
    // ended.
    return [level](ShowConditionComponent& c) {
      c.Node_ShowGroupId = 70;
      c.Node_ShowLevel = level;
    };
  };
  auto stage = [](int n) { return [n](ShowConditionComponent& c) { c.Sector_ShowStageClearNumber = n; }; };
  auto overclock = [](int g) {
    return [g](ShowConditionComponent& c) { c.Sector_ShowOverclockClearNumber = g; };
  };
  auto extra = [](int g) {
    return [g](ShowConditionComponent& c) { c.Sector_ShowExtraStageClearNumber = g; };
  };
  auto afterClear = [](bool v) { return [v](ShowConditionComponent& c) { c.GameClear_Show = v; }; };
  // Missing table rows do not all act alike. A node level or sector stage the tables lack hides
  // the cell, while an unknown overclock group or extra stage shows it. Sectors count by progress,
  // so clearing id 30 satisfies stage 2, which is id 20, and clearing id 10 does not.
  // GameClear_Show picks the side of the clear on which the cell is visible.
  const Case cases[] = {
      {"none", Cond(Type::None), {}, true},
      {"benchmark alone takes part in no check", Cond(Type::BenchmarkStage), {}, true},
      {"node level not bought", Cond(Type::NodeLevel, node70(1)), {}, false},
      {"node level bought", Cond(Type::NodeLevel, node70(1)), {.boughtNode70Level1 = true}, true},
      {"a higher level than bought", Cond(Type::NodeLevel, node70(2)), {.boughtNode70Level1 = true}, false},
      {"a level the table lacks", Cond(Type::NodeLevel, node70(9)), {.boughtNode70Level1 = true}, false},
      {"sector not cleared", Cond(Type::SectorStage, stage(2)), {}, false},
      {"an earlier sector cleared", Cond(Type::SectorStage, stage(2)), {.clearedSector = 10}, false},
      {"the sector cleared", Cond(Type::SectorStage, stage(2)), {.clearedSector = 20}, true},
      {"a later sector cleared", Cond(Type::SectorStage, stage(2)), {.clearedSector = 30}, true},
      {"a stage no sector has", Cond(Type::SectorStage, stage(7)), {.clearedSector = 30}, false},
      {"overclock short of the group's levels",
       Cond(Type::OverclockStage, overclock(5)),
       {.overclockGroups = 1},
       false},
      {"overclock as many as the levels",
       Cond(Type::OverclockStage, overclock(5)),
       {.overclockGroups = 2},
       true},
      {"overclock group the table lacks", Cond(Type::OverclockStage, overclock(6)), {}, true},
      {"extra stage not cleared", Cond(Type::ExtraStage, extra(8)), {}, false},
      {"extra stage cleared", Cond(Type::ExtraStage, extra(8)), {.extraStage8 = true}, true},
      {"extra stage the table lacks", Cond(Type::ExtraStage, extra(9)), {}, true},
      {"only before the clear, not cleared", Cond(Type::GameClear, afterClear(false)), {}, true},
      {"only before the clear, cleared",
       Cond(Type::GameClear, afterClear(false)),
       {.gameClear = true},
       false},
      {"only after the clear, cleared", Cond(Type::GameClear, afterClear(true)), {.gameClear = true}, true},
      {"every flag must hold",
       Cond(Type::NodeLevel | Type::SectorStage,
            [&](ShowConditionComponent& c) {
              // Each helper returns a setter that is applied to c at once. They fill different
              // fields, so both requirements stand together. The save has only the node level, so
              // a check satisfied by either flag would wrongly show the cell.
              node70(1)(c);
              stage(1)(c);
            }),
       {.boughtNode70Level1 = true},
       false},
  };
  const Tables tables;
  for (const Case& c : cases) {
    TempFolder fresh;  // each case starts from an empty save
    // The folder must be chosen before Started, which reads the save from it.
    engine::DataFolder::SetOverride(fresh.path());
    auto save = Started();
    // Id 701 is level 1 of node 70, so a condition asking for level 2 still fails.
    if (c.progress.boughtNode70Level1) save->SetNodeData(70, 701);
    if (c.progress.clearedSector) save->SetSectorData(c.progress.clearedSector, 1);
    // Stores ids 100, 101 and so on, none of them group 5. The condition is met by the number of
    // entries: 1 falls short of the two rows in group 5, and 2 is enough.
    for (int g = 0; g < c.progress.overclockGroups; ++g) save->SetOverlockdata(100 + g, 1);
    if (c.progress.extraStage8) save->SetExtraStageData(8);
    if (c.progress.gameClear) save->SetGameClear(true);
    // A mismatch prints the case's description and the loop goes on, so one run lists each failing
    // case.
    EXPECT_EQ(c.condition.IsShow(*save, tables.View()), c.shows) << c.what;
  }
}

}  // namespace
