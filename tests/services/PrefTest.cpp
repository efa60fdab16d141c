/*
 * Exercises per-user and global preferences against a throwaway JSON file. Each test gets its own
 * folder, and pointing Preferences at the same file again plays the part of a restart. Keys
 * written through Pref are read back through Preferences to pin the raw stored name: PlayerUid, an
 * underscore, then the key. PlayerUid lives in the ClientConfigManager singleton, so a test that
 * sets it changes the per-user keys until TearDown clears it.
 */
#include "game/HalcyFramework/Services/Pref.h"

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/HalcyFramework/Services/ClientConfigManager.h"

using engine::Preferences;

namespace {

class PrefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("halcy_pref_" + std::to_string(std::random_device{}()));
    Preferences::SetFilePathForTesting(folder_ / "preferences.json");
  }
  void TearDown() override {
    ClientConfigManager::instance()->PlayerUid.clear();
    // Preferences lets go of the file before its folder is deleted.
    Preferences::SetFilePathForTesting({});
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // Drops unsaved writes, as a restart would.
  void Restart() { Preferences::SetFilePathForTesting(folder_ / "preferences.json"); }

  std::filesystem::path folder_;
};

}  // namespace

TEST_F(PrefTest, PerUserKeysCarryTheUidAndNothingSavesUntilSave) {
  Pref::SetInt("Score", 7);
  EXPECT_EQ(Preferences::GetInt("_Score", 0), 7);  // empty uid: underscore in front
  EXPECT_EQ(Pref::GetInt("Score", 0), 7);

  ClientConfigManager::instance()->PlayerUid = "u42";
  Pref::SetString("Name", "neo");
  Pref::SetFloat("Rate", 0.5f);
  EXPECT_EQ(Preferences::GetString("u42_Name"), "neo");
  EXPECT_EQ(Pref::GetFloat("Rate", 0.0f), 0.5f);
  EXPECT_EQ(Pref::GetInt("Score", -1), -1);  // another user's key

  Pref::SetGlobalInt("Volume", 3);
  EXPECT_EQ(Preferences::GetInt("Volume", 0), 3);
  EXPECT_EQ(Pref::GetGlobalInt("Volume", 0), 3);

  Restart();
  // SetGlobalInt changed only the values in memory, so the restart loses them.
  EXPECT_FALSE(Preferences::HasKey("Volume"));
  Pref::SetGlobalString("Volume", "loud");
  Pref::Save();
  Restart();
  EXPECT_EQ(Pref::GetGlobalString("Volume", ""), "loud");
}

TEST_F(PrefTest, ClientConfigStartsWithTraceOnAndAnEmptyVersionModel) {
  ClientConfigManager* config = ClientConfigManager::instance();
  EXPECT_TRUE(config->IsClientTraceLog);
  ASSERT_NE(config->versionControlModel, nullptr);
  EXPECT_FALSE(config->versionControlModel->DataTableVersion.has_value());
  EXPECT_FALSE(ClientConfigManager::isEditor());

  // With an empty uid this is the raw name that editorId() reads.
  Preferences::SetString("_editorId", "stored");
  EXPECT_EQ(config->editorId(), "stored");
  config->set_editorId("dev");
  Restart();  // written but not saved
  // The earlier "stored" was never saved either, so the restart leaves the empty default.
  EXPECT_EQ(config->editorId(), "");
}
