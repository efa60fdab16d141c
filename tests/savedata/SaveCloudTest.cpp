// No cloud store on this platform: progress saved through the cloud paths lives in the
// local saves, and nothing pretends to hold data in a cloud.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "game/SaveData/SaveGroup.h"
#include "game/SaveData/SteamCloudSaveManager.h"
#include "tests/savedata/SaveTestSupport.h"

namespace {

using SaveCloudTest = SaveFixture;

size_t FilesUnder(const std::filesystem::path& folder) {
  if (!std::filesystem::exists(folder)) return 0;
  size_t n = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    n += entry.is_regular_file();
  return n;
}

TEST_F(SaveCloudTest, ProgressSavedThroughTheCloudPathsReadsBackFromTheLocalSaves) {
  {
    auto m = Started();
    m->Node()[7].push_back(Save_NodeData{7, 3, 1, 0});
    m->SaveNodeDataWithCloud();
    // Synchronising has nothing to merge: the local saves stay as written.
    const auto before = FileBytes(Dat("node"));
    m->SyncWithCloud();
    EXPECT_EQ(FileBytes(Dat("node")), before);
    EXPECT_FALSE(m->IsSyncing());
  }
  auto next = Started();  // the next launch
  EXPECT_TRUE(next->GetNodeUnlocked(7));
  EXPECT_TRUE(next->GetNodeEnabled(7));
}

TEST_F(SaveCloudTest, ThePlacedCloudServiceStoresNothingAnywhere) {
  engine::Engine engine;
  auto& cloud = engine::AddComponentTo<SteamCloudSaveManager>(engine::CreateObject("cloud"));
  cloud.InitializeSteamCloud();
  const size_t files = FilesUnder(dir.path());
  bool raised = false;
  cloud.OnCloudSaveSuccess = [&](const std::string&) { raised = true; };
  // A save the service refuses is not found afterwards, and no file appears for it.
  EXPECT_FALSE(cloud.SaveToCloud("save_node.dat", {1, 2}));
  EXPECT_FALSE(cloud.FileExistsInCloud("save_node.dat"));
  EXPECT_FALSE(cloud.LoadFromCloud("save_node.dat").has_value());
  EXPECT_TRUE(cloud.GetCloudFileList().empty());
  EXPECT_EQ(FilesUnder(dir.path()), files);
  EXPECT_FALSE(raised);
  engine.Frame();
}

}  // namespace
