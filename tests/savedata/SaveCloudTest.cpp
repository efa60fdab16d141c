// No cloud store on this platform: the adapter answers "unavailable" and saves stay local.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/SaveData/SteamCloudSaveManager.h"
#include "tests/savedata/SaveTestSupport.h"

using engine::LogCapture;
using engine::LogType;

namespace {

using SaveCloudTest = SaveFixture;

TEST_F(SaveCloudTest, ThePlacedServiceAndTheManagerReportNoCloud) {
  engine::Engine engine;
  auto& cloud = engine::GameObject::Create("cloud").AddComponent<SteamCloudSaveManager>();
  LogCapture log;
  cloud.InitializeSteamCloud();
  EXPECT_TRUE(log.Contains(LogType::Warning, "Steam Cloud is only available on desktop platforms"));
  EXPECT_FALSE(cloud.SaveToCloud("save_node.dat", {1, 2}));
  EXPECT_FALSE(cloud.LoadFromCloud("save_node.dat"));
  EXPECT_FALSE(cloud.IsSteamCloudEnabled() || cloud.FileExistsInCloud("x") || cloud.DeleteFromCloud("x"));
  EXPECT_EQ(cloud.GetStatusInfo(), "Steam Cloud: Not Available");
  cloud.enableSteamCloud = false;
  EXPECT_EQ(cloud.GetStatusInfo(), "Steam Cloud: Disabled");
  EXPECT_EQ(log.Count(LogType::Info, "[SteamCloudSaveManager]"), 0) << "debug lines only in debug mode";

  auto m = Started();
  log.Clear();
  m->SyncWithCloud();
  m->SaveNodeDataWithCloud();
  EXPECT_TRUE(log.Contains(LogType::Info, "Steam Cloud is not available on this platform"));
  EXPECT_TRUE(log.Contains(LogType::Info, "Node data saved successfully (local + cloud)"));
  EXPECT_FALSE(m->IsSyncing());
}

}  // namespace
