/*
 * Checks how PlayerStat turns the data tables and the player's saves into separate layers of
 * stats, and into the summed sheet the menu shows. A test first fills the fixture tables and
 * usually the saves, then creates the object, triggers a build and reads the sheets back by stat
 * id. Unforced builds are tied to the scene load, so a save changed within one load stays unseen
 * until the next. A rebuild replaces sheets and does not edit them, which lets older holders keep
 * their values and lets a failed build leave the layers untouched.
 */
#include "game/SaveData/SaveGroup.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatBase.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "tests/stat/StatFixture.h"

namespace {

using engine::LogType;

class PlayerStatTest : public ::testing::Test {
 protected:
  // Layers over the fixture tables as they are now and the fixture saves.
  PlayerStat& Layers() {
    // The loader is made from the tables at this point, so rows have to be added before this call.
    // Saves may still change afterwards, and the next build picks them up.
    loader = tables.Loader();
    player = std::make_unique<PlayerStat>(*loader, *saves.manager);
    // The source returns the fixture's scene each time it is asked, so changing that member is
    // enough to simulate a scene change.
    player->SetActiveSceneSource([this] { return scene; });
    return *player;
  }
  SaveDataManager& Saves() { return *saves.manager; }
  void LoadScene(const std::string& name) {
    scene.name = name;
    // The load id rises even when the name stays the same, which is how a reload of one scene is
    // told apart from staying in it.
    ++scene.loadId;
  }
  // Gives the effective value, with the floor applied: a raw -4 under a floor of 2 reads as 2.
  // Tests that need the unclamped number look at rawValue.
  static double Read(const StatSheet& sheet, int id) { return sheet->GetStatValue(id); }

  // The order of these members matters: they are destroyed in reverse, so player goes before the
  // loader and the saves it was built on.
  StatTables tables;
  SavesInTempFolder saves;
  std::unique_ptr<DataTableLoader> loader;
  std::unique_ptr<PlayerStat> player;
  PlayerStat::ActiveScene scene{"Node", 1};
};

TEST_F(PlayerStatTest, BaseLayerCarriesTheTableFloorsExceptTheFiveCorrosionExtras) {
  // The arguments are the id, the floor and the initial value. The raw 0.5 lies below the floor,
  // so the effective value checked below is 1.0.
  tables.SetStat(10, 1.0, 0.5);
  tables.SetStat(350, 0.0, 15.0, true);
  // This stat has a full row, but the base layer must leave it out: its raw value stays 0 instead
  // of 7, with neither floor nor percent flag, and asking for its initial value throws.
  tables.SetStat(651, 5.0, 7.0, true);
  PlayerStat& stat = Layers();
  stat.InitStatus(false);

  const StatValue& interval = stat.Stat_Base()->monster_spawn_interval;
  EXPECT_TRUE(interval.isMinValueSet);
  EXPECT_EQ(interval.rawValue.ToDouble(), 0.5);
  EXPECT_EQ(interval.Value().ToDouble(), 1.0);
  EXPECT_TRUE(stat.Stat_Base()->stat_common_damage_defignore.isPercent);
  EXPECT_EQ(stat.GetInitialStatValue(10).minValue.ToDouble(), 1.0);

  const StatValue& corrosion = stat.Stat_Base()->stat_corrosion_damage_add;
  EXPECT_EQ(corrosion.rawValue.ToDouble(), 0.0);
  EXPECT_FALSE(corrosion.isMinValueSet);
  EXPECT_FALSE(corrosion.isPercent);
  EXPECT_THROW(stat.GetInitialStatValue(651), std::out_of_range);

  // An empty save leaves the other layers at the default value.
  for (const StatSheet* layer :
       {&stat.Node_Stat(), &stat.Overclock_Stat(), &stat.CommonModule_Stat(), &stat.OutgameModule_Stat()}) {
    for (std::size_t place = 0; place < kStatCount; ++place) {
      EXPECT_TRUE((*layer)->FieldAt(place).Equals(StatValue()));
      EXPECT_FALSE((*layer)->FieldAt(place).isMinValueSet);
    }
  }
}

TEST_F(PlayerStatTest, NodeLevelsCountOncePerSavedEntryAndTogglesOnlyWhenEnabled) {
  tables.SetStat(300, 0.0, 0.0, true);
  tables.AddNode(1, 101, NodeType::stat, 290, 2.0f);
  tables.AddNode(1, 102, NodeType::stat, 290, 3.0f);
  tables.AddNode(2, 201, NodeType::toggle, 300, 10.0f);
  tables.AddNode(3, 301, NodeType::unlock, 10000, 1.0f);
  tables.AddNode(4, 401, NodeType::toggle, 310, 1.0f);
  auto& saved = Saves().Node();
  saved[1] = {{1, 101, 0, 0}, {1, 102, 0, 0}, {1, 102, 0, 0}};  // level 102 saved twice
  saved[2] = {{2, 201, 1, 0}, {2, 201, 0, 0}};                  // one on, one off
  saved[3] = {{3, 301, 0, 0}};                                  // unlock counts while "off"
  saved[4] = {{4, 401, 0, 0}};                                  // toggle off: nothing
  saved[99] = {{99, 1, 1, 0}, {99, 2, 1, 0}};
  saved[1].push_back({1, 777, 1, 0});

  engine::LogCapture log;
  PlayerStat& stat = Layers();
  stat.InitStatus(false);

  // Levels add up per saved entry, 2 + 3 + 3 = 8; the duplicate of level 102 is not merged away.
  EXPECT_EQ(Read(stat.Node_Stat(), 290), 8.0);
  // Only the entry switched on contributes its 10; a result of 20 would mean the one switched off
  // was counted too.
  EXPECT_EQ(Read(stat.Node_Stat(), 300), 10.0);
  // The node rows carry no percent flag, so it has to come from the stat's own table row.
  EXPECT_TRUE(stat.Node_Stat()->stat_common_damage_add.isPercent);
  EXPECT_EQ(Read(stat.Node_Stat(), 10000), 1.0);
  EXPECT_EQ(Read(stat.Node_Stat(), 310), 0.0);
  // Group 99 has two saved entries but is reported once, while a missing node inside a known group
  // gets its own message. Neither stops the remaining entries from counting.
  EXPECT_EQ(log.Count(LogType::Error, "Node group not found: 99"), 1);
  EXPECT_EQ(log.Count(LogType::Error, "Node not found: 777 in group 1"), 1);
}

TEST_F(PlayerStatTest, OverclockRewardsSkipEmptyPairsAndMissingLevels) {
  // The middle pair has stat id 0 and is skipped along with its 99, but the pair after it still
  // counts, so reading must not stop at the gap.
  tables.AddOverclock(7, 1, {{290, 5.0}, {0, 99.0}, {300, 2.0}});
  tables.AddOverclock(7, 2, {{290, 1.0}, {22030, 1.0}});
  Saves().SetOverlockdata(7, 1);
  Saves().SetOverlockdata(7, 3);  // a level the table no longer has
  Saves().SetOverlockdata(8, 1);  // a group the table no longer has
  Saves().SetOverlockdata(7, 2);

  engine::LogCapture log;
  PlayerStat& stat = Layers();
  stat.InitStatus(false);

  // Level 1 gives 5 and level 2 gives 1. Level 2 was saved after the two missing entries, so those
  // must be skipped without ending the loop.
  EXPECT_EQ(Read(stat.Overclock_Stat(), 290), 6.0);
  EXPECT_EQ(Read(stat.Overclock_Stat(), 300), 2.0);
  EXPECT_EQ(Read(stat.Overclock_Stat(), 22030), 1.0);
  EXPECT_EQ(log.Count(LogType::Error, "[PlayerStat] Overclock level not found: 3 in group 7"), 1);
  // A missing group is reported through its level, with both numbers, unlike nodes, where the
  // group alone is named.
  EXPECT_EQ(log.Count(LogType::Error, "[PlayerStat] Overclock level not found: 1 in group 8"), 1);
}

TEST_F(PlayerStatTest, ModulesOfTheActivePageLandInTheirLayers) {
  // A module option whose stat has no row is passed over and its neighbours count. An overclock
  // reward on such a stat makes the whole build throw instead, as
  // AFailedRebuildLeavesEveryLayerAsItWas shows.
  tables.AddModule(10, 1, AttackType::Common, {{290, 4.0}, {587, 9.0}, {300, 1.0}});  // 587: no stat row
  tables.AddModule(20, 1, AttackType::Projectile, {{540, 3.0}});
  tables.AddModule(30, 1, AttackType::None, {{290, 100.0}});
  tables.AddModule(40, 1, AttackType::Electric, {{290, 50.0}});
  // Adds a level 1 module of the group and equips it. ASSERT leaves only the lambda, so after a
  // failure the test is marked failed but the calls that follow still run.
  auto equip = [&](int group, int slot, int page) {
    const auto [ok, id] = Saves().AddModuleWithHavedId(1, group);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(Saves().EquipModule(id, slot, page));
  };
  equip(10, 1, 0);
  equip(20, 2, 0);
  equip(30, 3, 0);
  equip(40, 1, 1);  // another page
  equip(50, 4, 0);  // a module the table no longer has

  engine::LogCapture log;
  PlayerStat& stat = Layers();
  stat.UpdateOutgameStat();

  // The attack type picks the layer: Common goes to the common module layer and Projectile to the
  // outgame one. The module of type None lands in neither, so its 100 must not appear here or in
  // the other layer.
  EXPECT_EQ(Read(stat.CommonModule_Stat(), 290), 4.0);
  EXPECT_EQ(Read(stat.CommonModule_Stat(), 300), 1.0);
  EXPECT_EQ(Read(stat.CommonModule_Stat(), 540), 0.0);
  EXPECT_EQ(Read(stat.OutgameModule_Stat(), 540), 3.0);
  EXPECT_EQ(Read(stat.OutgameModule_Stat(), 290), 0.0);
  EXPECT_EQ(Read(stat.OutgamePlayerCharacterStat, 290), 4.0);
  EXPECT_EQ(Read(stat.OutgamePlayerCharacterStat, 540), 3.0);
  EXPECT_EQ(log.Count(LogType::Error, "[PlayerStat] Module not found: 1 in group 50"), 1);

  // Switching the page takes effect at the next update, which starts afresh: only the 50 from page
  // 1 remains and the 4 from page 0 is gone.
  Saves().SetModulePageIndex(1);
  stat.UpdateOutgameStat();
  EXPECT_EQ(Read(stat.OutgameModule_Stat(), 290), 50.0);
  EXPECT_EQ(Read(stat.CommonModule_Stat(), 290), 0.0);
}

TEST_F(PlayerStatTest, OutgameSumKeepsBaseFloorsAndCountsEveryWeaponRow) {
  tables.SetStat(20, 2.0, 1.0);  // floor 2
  tables.AddNode(1, 101, NodeType::stat, 20, -5.0f);
  tables.AddNode(1, 102, NodeType::stat, 651, -3.0f);
  tables.AddWeapon(10, 1, {{500, 1.5}, {0, 7.0}, {9999, 1.0}});
  tables.AddWeapon(50, 0, {{500, 0.5}});  // unreleased rows count too
  Saves().SetNodeData(1, 101);
  Saves().SetNodeData(1, 102);

  PlayerStat& stat = Layers();
  // Kept so that the end of the test can tell whether the menu build replaced the in-stage sheet.
  const StatSheet stageSheet = stat.PlayerCharacterStat;
  stat.UpdateOutgameStat();

  const StatSheet& menu = stat.OutgamePlayerCharacterStat;
  // Both weapon rows count, 1.5 + 0.5 = 2, and the pair with stat id 0 is ignored.
  EXPECT_EQ(menu->stat_common_distance.Value().ToDouble(), 2.0);
  EXPECT_EQ(Read(menu, 9999), 1.0);
  // The raw sum goes below zero, 1 - 5 = -4, because the floor does not cut the stored number but
  // only the value read from it.
  EXPECT_EQ(menu->monster_spawn_max.rawValue.ToDouble(), -4.0);
  EXPECT_EQ(Read(menu, 20), 2.0);   // the base floor holds through the sum
  EXPECT_EQ(Read(menu, 651), 0.0);  // no base floor: the next layer's floor 0 holds
  EXPECT_EQ(menu->stat_corrosion_damage_add.rawValue.ToDouble(), -3.0);
  // The in-stage sheet belongs to the player character; the menu build leaves it alone.
  EXPECT_EQ(stat.PlayerCharacterStat, stageSheet);
  EXPECT_EQ(Read(stat.PlayerCharacterStat, 500), 0.0);
}

TEST_F(PlayerStatTest, EveryNewSceneLoadRebuildsEvenUnderTheSameName) {
  tables.AddOverclock(7, 1, {{290, 5.0}});
  tables.AddOverclock(7, 2, {{290, 7.0}});
  PlayerStat& stat = Layers();

  LoadScene("Overclock");
  stat.InitStatus(false);
  Saves().SetOverlockdata(7, 1);
  const StatSheet before = stat.Overclock_Stat();
  stat.InitStatus(false);  // the same load: the player and the benchmark share one build
  // The same sheet object is still in place, so nothing was rebuilt, and the level saved in
  // between is not yet visible.
  EXPECT_EQ(stat.Overclock_Stat(), before);
  EXPECT_EQ(Read(stat.Overclock_Stat(), 290), 0.0);

  // Deploying from the result straight into the next level: same scene name, new load.
  LoadScene("Overclock");
  stat.InitStatus(false);
  EXPECT_EQ(Read(stat.Overclock_Stat(), 290), 5.0);
  EXPECT_EQ(Read(before, 290), 0.0);  // a holder of the old sheet still reads it
  EXPECT_EQ(stat.LastSceneName(), "Overclock");

  Saves().SetOverlockdata(7, 2);
  stat.InitStatus(true);  // forced always rebuilds
  // Both levels count, 5 + 7 = 12, although neither the scene's name nor its load id has changed.
  EXPECT_EQ(Read(stat.Overclock_Stat(), 290), 12.0);

  // Without a scene source of its own, the first unforced call still has to build.
  PlayerStat unwired(*loader, Saves());
  unwired.InitStatus(false);
  EXPECT_TRUE(unwired.IsInitStatus());
  EXPECT_EQ(Read(unwired.Overclock_Stat(), 290), 12.0);
}

TEST_F(PlayerStatTest, FollowsTheRunningEnginesSceneLoads) {
  tables.AddOverclock(7, 1, {{290, 5.0}});
  loader = tables.Loader();
  PlayerStat stat(*loader, Saves());  // no source of its own: the engine's active scene
  engine::ContentRegistry::Clear();
  engine::ContentRegistry::RegisterScene("Assets/Content/Scenes/OverclockScene", [] {});
  {
    engine::EngineConfig config;
    config.contentDir = saves.folder.path();
    engine::Engine running(config);
    ASSERT_TRUE(running.scenes().LoadScene("Assets/Content/Scenes/OverclockScene"));
    stat.InitStatus(false);
    EXPECT_EQ(stat.LastSceneName(), "OverclockScene");
    Saves().SetOverlockdata(7, 1);
    stat.InitStatus(false);
    // Level 1 is already saved, but the scene has not been loaded again, so the earlier build
    // stands.
    EXPECT_EQ(Read(stat.Overclock_Stat(), 290), 0.0);

    // Loading the same path again counts as a new load, even though the scene's name is unchanged.
    ASSERT_TRUE(running.scenes().LoadScene("Assets/Content/Scenes/OverclockScene"));
    stat.InitStatus(false);
    EXPECT_EQ(Read(stat.Overclock_Stat(), 290), 5.0);
  }
  engine::ContentRegistry::Clear();
}

TEST_F(PlayerStatTest, AFailedRebuildLeavesEveryLayerAsItWas) {
  tables.AddNode(1, 101, NodeType::stat, 290, 2.0f);
  tables.AddOverclock(7, 1, {{587, 1.0}});  // a reward whose stat has no row: the build fails
  PlayerStat& stat = Layers();
  stat.InitStatus(false);
  const StatSheet base = stat.Stat_Base();
  const StatSheet node = stat.Node_Stat();
  const StatSheet overclock = stat.Overclock_Stat();
  const StatSheet commonModule = stat.CommonModule_Stat();

  Saves().SetNodeData(1, 101);
  Saves().SetOverlockdata(7, 1);
  // The node save is valid and only the overclock reward fails, so a build that stored each layer
  // as it finished would leave new nodes beside old overclocks.
  EXPECT_THROW(stat.InitStatus(true), std::out_of_range);
  EXPECT_EQ(stat.Stat_Base(), base);
  EXPECT_EQ(stat.Node_Stat(), node);
  EXPECT_EQ(stat.Overclock_Stat(), overclock);
  EXPECT_EQ(stat.CommonModule_Stat(), commonModule);
  // The comparisons above show that no sheet was swapped; this one shows that the old node sheet
  // was not edited in place either.
  EXPECT_EQ(Read(stat.Node_Stat(), 290), 0.0);
  EXPECT_TRUE(stat.IsInitStatus());

  // Once the cause is gone, the next call builds, also unforced in the same scene.
  Saves().Overclock().clear();
  // In a scene already built, an unforced call normally does nothing. It must build here, so the
  // failed attempt has to leave the rebuild pending even though IsInitStatus stays true.
  stat.InitStatus(false);
  EXPECT_EQ(Read(stat.Node_Stat(), 290), 2.0);
}

TEST_F(PlayerStatTest, TestNodeMapAddsLevelsUpToTheRequestedOne) {
  // The rows are added out of order on purpose. Levels must be taken by id, 2 + 4 + 1 = 7;
  // stopping at 503 in table order would give 1, and including 504 would give 15.
  tables.AddNode(5, 503, NodeType::stat, 290, 1.0f);
  tables.AddNode(5, 501, NodeType::stat, 290, 2.0f);
  tables.AddNode(5, 504, NodeType::stat, 290, 8.0f);
  tables.AddNode(5, 502, NodeType::stat, 290, 4.0f);
  tables.AddNode(6, 601, NodeType::stat, 300, 1.5f);
  tables.AddNode(6, 602, NodeType::stat, 300, 1.5f);
  PlayerStat& stat = Layers();

  engine::LogCapture log;
  stat.TestLoadNodeStat({{5, 503}, {6, 999}});
  EXPECT_EQ(Read(stat.Node_Stat(), 290), 7.0);  // levels 501, 502, 503
  EXPECT_EQ(Read(stat.Node_Stat(), 300), 3.0);  // all of group 6, nothing logged for it
  // The line is written when the requested level is reached, so group 6, which has no 999, adds
  // its levels without one.
  EXPECT_EQ(log.Count(LogType::Info, "Added Node Stat : "), 1);
  EXPECT_TRUE(log.Contains(LogType::Info, "Added Node Stat : [ID:290]-[Value:7]"));
}

TEST_F(PlayerStatTest, StatIdsWithATableRowButNoSheetFieldAddNothing) {
  // With a stat row present the lookup succeeds, so this is a different case from an id with no
  // row at all: the build must not throw, and the amounts are dropped for want of a field.
  tables.SetStat(587, 3.0, 9.0);  // a stat row the sheet has no field for
  tables.AddNode(1, 101, NodeType::stat, 587, 2.0f);
  tables.AddOverclock(7, 1, {{587, 5.0}});
  tables.AddModule(10, 1, AttackType::Common, {{587, 4.0}});
  tables.AddModule(20, 1, AttackType::Projectile, {{587, 4.0}});
  tables.AddWeapon(10, 1, {{587, 1.5}});
  Saves().SetNodeData(1, 101);
  Saves().SetOverlockdata(7, 1);
  for (int group : {10, 20}) {
    const auto [ok, id] = Saves().AddModuleWithHavedId(1, group);
    // Dividing by ten gives each module its own slot, 1 for group 10 and 2 for group 20, both on
    // page 0.
    ASSERT_TRUE(ok && Saves().EquipModule(id, group / 10, 0));
  }

  PlayerStat& stat = Layers();
  ASSERT_NO_THROW(stat.UpdateOutgameStat());
  EXPECT_THROW(stat.GetInitialStatValue(587), std::out_of_range);
  // Each of the five sources was given an amount for 587, so every field is checked to make sure
  // none of it spilled into another stat.
  for (const StatSheet* layer : {&stat.Node_Stat(), &stat.Overclock_Stat(), &stat.CommonModule_Stat(),
                                 &stat.OutgameModule_Stat(), &stat.Weapon_Stat()}) {
    for (std::size_t place = 0; place < kStatCount; ++place) {
      EXPECT_TRUE((*layer)->FieldAt(place).Equals(StatValue())) << kStatIdList[place].id;
      EXPECT_FALSE((*layer)->FieldAt(place).isMinValueSet) << kStatIdList[place].id;
    }
  }
}

TEST_F(PlayerStatTest, TestNodeMapLogsTheRunningSumInTheGamesFloatText) {
  // Float sums whose shortest text carries noise digits the game's general text rounds away.
  tables.AddNode(5, 501, NodeType::stat, 290, 0.1f);
  tables.AddNode(5, 502, NodeType::stat, 290, 0.2f);
  tables.AddNode(5, 503, NodeType::stat, 290, 0.4f);
  tables.AddNode(6, 601, NodeType::stat, 300, 1.1f);
  tables.AddNode(6, 602, NodeType::stat, 300, 2.2f);
  PlayerStat& stat = Layers();

  engine::LogCapture log;
  // The last level of each group is requested, so the logged number is the full sum, 0.1 + 0.2 +
  // 0.4, and has to print as 0.7 without trailing digits.
  stat.TestLoadNodeStat({{5, 503}, {6, 602}});
  EXPECT_TRUE(log.Contains(LogType::Info, "Added Node Stat : [ID:290]-[Value:0.7]"));
  EXPECT_TRUE(log.Contains(LogType::Info, "Added Node Stat : [ID:300]-[Value:3.3]"));
}

}  // namespace
