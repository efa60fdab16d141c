/*
 * Gives save tests a common base: the fixture redirects the engine's data folder to a temporary
 * one, builds managers that share one key, and locates, reads and decodes the record files they
 * leave. As folder and key stay the same within a test, a second manager can load what the first
 * one saved. PlayRound fills a manager's records with values derived from a round number, so two
 * rounds leave different contents to compare.
 */
#pragma once
// A save manager over a fresh data folder with a test key.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/SaveData/Records/Save_DataMining.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveFilePair.h"
#include "tests/support/TempFolder.h"

// The result is dereferenced unchecked, so the text must be one that FromText accepts.
inline SaveKey TestKey() { return *SaveKey::FromText("test-key-0123456"); }

class SaveFixture : public ::testing::Test {
 protected:
  // The member dir is built before this body runs and removed after the destructor body, so the
  // override does not outlive its folder.
  SaveFixture() { engine::DataFolder::SetOverride(dir.path()); }
  ~SaveFixture() override { engine::DataFolder::SetOverride({}); }

  // The manager is not initialised yet, which lets a test prepare files before loading; Started()
  // runs Initialize() as well.
  std::unique_ptr<SaveDataManager> NewManager() { return std::make_unique<SaveDataManager>(TestKey()); }
  std::unique_ptr<SaveDataManager> Started() {
    auto m = NewManager();
    m->Initialize();
    return m;
  }

  std::filesystem::path Folder() const { return dir.path() / "SaveData_v1"; }
  std::filesystem::path Dat(std::string_view stem) const {
    return Folder() / ("save_" + std::string(stem) + ".dat");
  }
  std::filesystem::path Bak(std::string_view stem) const {
    return Folder() / ("save_" + std::string(stem) + ".bak");
  }
  std::vector<std::uint8_t> FileBytes(const std::filesystem::path& p) const {
    return SaveFilePair::ReadFile(p);
  }
  // Uses a throwaway manager with the same key and without Initialize(), so reading one file loads
  // no other record.
  std::vector<std::uint8_t> Plain(const std::filesystem::path& p) const {
    return SaveDataManager(TestKey()).ReadRecordFile(p);
  }
  void RemovePair(std::string_view stem) const {
    std::filesystem::remove(Dat(stem));
    std::filesystem::remove(Bak(stem));
  }
  // Counts writes by their log message, so the label must be spelled as the manager logs it.
  int Saves(const engine::LogCapture& log, std::string_view label) const {
    return log.Count(engine::LogType::Info, std::string(label) + " data saved successfully");
  }

  TempFolder dir;
};

// Progress in all sixteen records, every one changed by the call (so after a second call with
// another round each backup holds older values than its current file).
inline void PlayRound(SaveDataManager& m, int round) {
  const int32_t r = round;
  for (int32_t group = 100; group < 106; ++group) m.SetNodeData(group, group * 10 + r);
  m.SetNodeEnabled(101, r % 2 == 1);
  m.AddCurrency(CurrencyType::Bit, 98765 * r);
  m.AddCurrency(CurrencyType::Byte, 20 * r);
  m.AddCurrency(CurrencyType::RAM, 5 * r);
  m.AddCurrency(CurrencyType::Cache, 1234 * r);
  m.AddCurrency(CurrencyType::Script, 7 * r);
  // Round 1 clears sectors 11 to 13 and round 2 sectors 21 to 23; a repeated sector would change
  // nothing.
  for (int32_t sector = 1; sector <= 3; ++sector) m.SetSectorData(sector + 10 * r, 1);
  // Replaces the id source with a counter, so ids are repeatable: 1001, 1002, 1003 in round 1 and
  // 2001 onwards in round 2.
  m.havedIdRandom = [id = 1000 * r]() mutable { return ++id; };
  for (int32_t i = 0; i < 3; ++i) {
    const auto [ok, id] = m.AddModuleWithHavedId(500 + i, 50 + i);
    // The third module stays unequipped; the others take slots 1 and 2 in round 1, then 3 and 4 in
    // round 2.
    if (ok && i < 2) m.EquipModule(id, i + 1 + 2 * (r - 1), r % 2);
  }
  m.SetWeaponEquipIndex(r % 4 + 1);
  m.DataMining().inputCapacityNow = BigDouble(1500.0 * r);
  m.DataMining().cacheToClaim = BigDouble(12.0 * r);
  m.DataMining().miningTimer = 3.25 * r;
  // The three fields above are assigned directly, so this call is what saves them.
  m.SaveDataMiningData();
  // The product is computed in 32 bits, so the round may be at most 17.
  m.SetBenchmarkData(123456789 * r, 98765 * r);
  m.SetOverlockdata(10, 10 + r);
  m.SetOverlockdata(20, 20 + r);
  m.SetCurrencyVisible(r % 2 ? CurrencyType::Byte : CurrencyType::Cache, true);
  m.SetExtraStageData(300 + r);
  m.SetInfinityData(400 + r);
  m.SetGameClear(r % 2 == 0);
  m.SetOptions(r % 2 == 1, true, r % 2 == 0, 1.0f + 0.5f * static_cast<float>(r));
  m.SetTutorialData(600 + r);
  m.SetModulePageIndex(r);
  m.SetAchievementUnlocked(700 + r, 1700000000 + r);
}
