// The rings around untouched cells: emitted only while every watched cell is at level 0, on
// the first frame with no initial delay, caught up after a long frame, and never without a
// ring template.
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/NodeTree/NodeAchievementTally.h"
#include "game/UI/NodeTree/NodeRingSpawner.h"
#include "game/UI/NodeTree/UI_Node_Slot_Default.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiFixture.h"

namespace {
using namespace engine;

struct RingFixture : uitest::UiFixture {
  TempFolder dir;
  std::vector<UI_Node_Slot_Default*> cells;
  RingFixture() {
    DataFolder::SetOverride(dir.path());
    NodeAchievementTally::ResetAll();
    SaveDataManager::instance().Initialize();
    SaveDataManager::instance().AddCurrency(CurrencyType::Bit, 1000);
    for (int group : {2000, 2010, 20000}) {
      GameObject& host = Box("Cell", 100, 100, 50, 50);
      engine::SetActive(host, false);  // wakes once its group is set
      auto& cell = engine::AddComponentTo<UI_Node_Slot_Default>(host);
      cell.NodeGroupId = group;
      engine::SetActive(host, true);
      cells.push_back(&cell);
    }
    engine.Frame();
  }
  ~RingFixture() override { DataFolder::SetOverride({}); }

  RingSpawner& Spawner(float maxInitialDelay) {
    GameObject& host = engine::CreateUIObject("Rings", &engine::TransformOf(*canvasObject));
    engine::SetActive(host, false);
    auto& s = engine::AddComponentTo<RingSpawner>(host);
    s.ringTemplate = [](Transform& parent) -> GameObject& {
      GameObject& g = engine::CreateUIObject("Ring", &parent);
      engine::AddComponentTo<NodeRing>(g);
      return g;
    };
    s.maxInitialDelay = maxInitialDelay;
    s.spawnInterval = 0.1f;
    for (auto* c : cells) s.watchedCells.emplace_back(*c);
    engine::SetActive(host, true);
    return s;
  }
};

TEST_F(RingFixture, EmitsWhileEveryWatchedCellIsUnboughtAndStopsOnceOneIsBought) {
  RingSpawner& rings = Spawner(0.0f);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(rings.SpawnedCount(), 1);  // no delay: the first frame
  engine.Frame(0.3f);                  // a long frame owes three more
  EXPECT_EQ(rings.SpawnedCount(), 4);

  cells[1]->OnClick();  // buys the second watched cell
  ASSERT_EQ(cells[1]->State()->CurrentNodeLevel(), 1);
  const int before = rings.SpawnedCount();
  for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);
  EXPECT_EQ(rings.SpawnedCount(), before);
}

TEST_F(RingFixture, NoWatchedCellsOrNoTemplateEmitsNothing) {
  RingSpawner& empty = Spawner(0.0f);
  empty.watchedCells.clear();
  engine.Frame(1.0f);
  EXPECT_EQ(empty.SpawnedCount(), 0);

  LogCapture log;
  RingSpawner& bare = Spawner(0.0f);
  bare.ringTemplate = nullptr;
  engine.Frame(1.0f);
  EXPECT_EQ(bare.SpawnedCount(), 0);
  EXPECT_FALSE(bare.enabled());
  EXPECT_TRUE(log.Contains(LogType::Error, "ring template is not assigned"));
}

}  // namespace
