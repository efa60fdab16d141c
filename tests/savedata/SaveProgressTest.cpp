/*
 * Drives a started save manager through its progress setters and reads the result back through
 * getters, the exposed containers and, for the reset, the files on disk. A LogCapture counts the
 * "data saved successfully" messages, so the tests fix which calls write as well as which values
 * they leave. For that reason the capture is created after the set-up calls whose writes must not
 * count. The tests differ mainly in what a repeated call does: it may append, be ignored without a
 * write, or write again.
 */
#include <gtest/gtest.h>

#include "game/DataTable/Format/RecordCodec.h"
#include "game/SaveData/Records/SaveData_GameClear.h"
#include "game/SaveData/Records/Save_WeaponEquipIndex.h"
#include "game/SaveData/SaveGroup.h"
#include "tests/savedata/SaveTestSupport.h"

using engine::LogCapture;
using engine::LogType;

namespace {

using SaveProgressTest = SaveFixture;

TEST_F(SaveProgressTest, CurrenciesAndTheirDisplayFlags) {
  auto m = Started();
  LogCapture log;
  m->AddCurrency(CurrencyType::Bit, 3);
  m->AddCurrency(CurrencyType::Bit, -5);
  EXPECT_TRUE(m->GetCurrency(CurrencyType::Bit) == BigDouble(-2)) << "no lower bound";
  // Erasing entry 20 through the exposed container makes Byte a missing currency, so the next read
  // has to supply zero by itself.
  m->Currency().erase(20);
  EXPECT_TRUE(m->GetCurrency(CurrencyType::Byte) == BigDouble::Zero);
  EXPECT_FALSE(m->Currency().contains(20)) << "reading creates nothing";
  m->AddCurrency(CurrencyType::Byte, -7);
  EXPECT_TRUE(m->GetCurrency(CurrencyType::Byte) == BigDouble(-7));
  // Adding to a missing currency counts from zero, 0 - 7 = -7, and puts the new entry at the end.
  EXPECT_EQ(m->Currency().back().first, 20);
  // One write for each AddCurrency call (3, -5, -7); the direct erase and the reads write nothing.
  EXPECT_EQ(Saves(log, "Currency"), 3);

  EXPECT_TRUE(m->GetCurrencyVisible(CurrencyType::Bit));
  EXPECT_FALSE(m->GetCurrencyVisible(CurrencyType::Cache));
  // A number without a named currency reads as hidden instead of failing.
  EXPECT_FALSE(m->GetCurrencyVisible(static_cast<CurrencyType>(99)));
  m->SetCurrencyVisible(CurrencyType::Bit, false);
  m->SetCurrencyVisible(CurrencyType::Cache, true);
  m->SetCurrencyVisible(CurrencyType::Cache, true);
  EXPECT_TRUE(m->GetCurrencyVisible(CurrencyType::Cache));
  EXPECT_TRUE(m->GetCurrencyVisible(CurrencyType::Bit));
  // Three calls, one write: hiding Bit has no effect, the first call for Cache changes its flag,
  // and the second finds it already set.
  EXPECT_EQ(Saves(log, "ETC"), 1);
}

TEST_F(SaveProgressTest, NodesAppendAndToggleWholeGroups) {
  auto m = Started();
  LogCapture log;
  m->SetNodeData(5, 51);
  m->SetNodeData(5, 51);
  EXPECT_EQ(m->Node().at(5).size(), 2u) << "a purchase never looks for an existing entry";
  // The two entries are made to disagree, 0 at the back and 1 at the front, so the next check
  // shows which one is read.
  m->Node().at(5)[1].nodeEnabled = 0;
  m->Node().at(5)[0].nodeEnabled = 1;
  EXPECT_TRUE(m->GetNodeEnabled(5)) << "the first entry decides";
  m->SetNodeEnabled(5, false);
  EXPECT_FALSE(m->GetNodeEnabled(5));

  m->SetNodeEnabled(9, true);
  EXPECT_TRUE(log.Contains(LogType::Error, "Node group not found: 9"));
  m->Node()[8];  // a group stored with an empty list
  m->SetNodeEnabled(8, true);
  // The count stays at 1, from group 9: an empty group counts as found, so toggling it logs no
  // error although there is nothing to toggle.
  EXPECT_EQ(log.Count(LogType::Error, "Node group not found"), 1);
  EXPECT_FALSE(m->GetNodeUnlocked(8));
  // Two writes come from SetNodeData and three from SetNodeEnabled, for groups 5, 9 and 8.
  EXPECT_EQ(Saves(log, "Node"), 5) << "SetNodeEnabled writes in every case";
}

TEST_F(SaveProgressTest, ClearFlagsAreWrittenOnlyWhenNew) {
  auto m = Started();
  LogCapture log;
  m->SetSectorData(30, 5);
  // In this overload the sector is the second argument, so it names sector 30 again and adds no
  // second entry.
  m->SetSectorData(1, 30, 6);
  EXPECT_EQ(m->Sector().size(), 1u);
  EXPECT_TRUE(m->GetSectorCleared(30));

  m->SetOverlockdata(10, 20);
  m->SetOverlockdata(10, 20);
  ASSERT_EQ(m->GetClearOverclocks(10).size(), 1u);
  EXPECT_EQ(m->GetClearOverclocks(10)[0].groupId, 10);
  EXPECT_TRUE(m->IsClearOverclock(10, 20));
  EXPECT_TRUE(m->GetClearOverclocks(11).empty());
  EXPECT_EQ(Saves(log, "Overclock"), 1);

  // The first pass writes once for the extra stage, once for infinity and twice for the tutorials,
  // 4 in all; the second pass repeats the same ids and writes nothing.
  for (int i = 0; i < 2; ++i) {
    m->SetExtraStageData(3);
    m->SetInfinityData(4);
    m->SetTutorialData(6);
    m->SetTutorialData(2);
  }
  EXPECT_EQ(Saves(log, "ExtraStage") + Saves(log, "Infinity") + Saves(log, "Tutorial"), 4);
  ASSERT_EQ(m->GetCompletedTutorials().size(), 2u);
  EXPECT_EQ(m->GetCompletedTutorials()[0].groupId, 6) << "first-added order";
  EXPECT_TRUE(m->IsClearExtraStage(3) && m->IsClearInfinity(4) && !m->IsTutorialCompleted(7));

  // Starting at -1 shows that a failed lookup still sets the output, to 0.
  int64_t t = -1;
  EXPECT_FALSE(m->TryGetAchievementUnlockTime(50, t));
  EXPECT_EQ(t, 0);
  EXPECT_TRUE(m->SetAchievementUnlocked(50, 111));
  // The second unlock returns false, keeps the first time, 111, and does not write.
  EXPECT_FALSE(m->SetAchievementUnlocked(50, 222));
  EXPECT_TRUE(m->TryGetAchievementUnlockTime(50, t));
  EXPECT_EQ(t, 111);
  EXPECT_EQ(Saves(log, "Achievement"), 1);
}

TEST_F(SaveProgressTest, WeaponBranchOrder) {
  auto m = Started();
  // The flag asks to replace the last entry; with an empty list there is none, so 2 is simply
  // added.
  m->SetWeaponEquipIndex(2, true);
  EXPECT_EQ(m->WeaponEquipIndex().WeaponEquipIndex, (std::vector<int32_t>{2}));
  m->ClearWeaponEquipIndex();
  EXPECT_EQ(m->GetLastWeaponEquipIndex(), 0);
  m->SetWeaponEquipIndex(1);
  m->SetWeaponEquipIndex(2);
  m->SetWeaponEquipIndex(3);
  // Here the flag replaces the last entry, turning {1, 2, 3} into {1, 2, 4}.
  m->SetWeaponEquipIndex(4, true);
  EXPECT_EQ(m->WeaponEquipIndex().WeaponEquipIndex, (std::vector<int32_t>{1, 2, 4}));
  // The lookup returns the position in the list, not the stored value, and -1 for an index that is
  // absent.
  EXPECT_EQ(m->GetWeaponEquipIndex(4), 2);
  EXPECT_EQ(m->GetWeaponEquipIndex(3), -1);
  LogCapture log;
  m->RemoveWeaponEquipIndex(5);
  EXPECT_EQ(m->GetWeaponEquipIndexCount(), 3);
  EXPECT_EQ(Saves(log, "WeaponEquipIndex"), 1) << "written even when nothing was removed";
}

TEST_F(SaveProgressTest, ResetKeepsAchievementsAndTheEndingOnly) {
  auto m = Started();
  m->SetGameClear(true);
  m->SetAchievementUnlocked(1, 10);
  m->SetAchievementUnlocked(2, 20);
  m->AddCurrency(CurrencyType::Cache, 99);
  m->SetModulePageIndex(2);
  m->AddModule(100, 10);
  m->SetBenchmarkData(50, 40);
  // Taken before the reset, so the later comparison shows that the achievement file was left
  // untouched and not merely rewritten with equal content.
  const auto achievementFile = FileBytes(Dat("achievement"));
  LogCapture log;
  m->ResetSaveData();
  EXPECT_EQ(Saves(log, "Achievement"), 0);
  EXPECT_EQ(FileBytes(Dat("achievement")), achievementFile);
  EXPECT_TRUE(m->IsAchievementUnlocked(1) && m->IsAchievementUnlocked(2));
  // Decoded from the file itself, because the ending must survive on disk and not just in the
  // manager's memory.
  EXPECT_TRUE(DecodeRecord<SaveData_GameClear>(Plain(Dat("gameclear"))).isGameClear);
  for (const auto& [type, c] : m->Currency()) EXPECT_TRUE(c.currencyValue == BigDouble::Zero) << type;
  EXPECT_EQ(m->GetModulePageIndex(), 0);
  EXPECT_TRUE(m->Module().empty());
  EXPECT_EQ(m->GetBenchmarkData(), (std::pair<int64_t, int64_t>{0, 0}));
  EXPECT_TRUE(m->GetNoiseEffect());
}

}  // namespace
