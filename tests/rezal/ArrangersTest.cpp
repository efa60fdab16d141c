// The arrangement aids' positions, and the spawner's refusal of a ring with no room.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/Rezal/ObjectArranger.h"
#include "game/Rezal/TemplateGridArranger.h"
#include "game/Rezal/TemplateSpawner.h"

namespace {
using Rezal::ObjectArranger;

// An odd count puts index 0 on the start and steps out by whole spacings; an even count has no
// middle column, so it begins half a spacing away. The zero-column case must still return the
// start.
TEST(ObjectArrangerColumns, AlternateEitherSideOfTheStart) {
  const struct {
    int total;
    std::vector<float> ys;
  } cases[] = {{4, {0.5f, -0.5f, 1.5f, -1.5f}}, {3, {0, 1, -1}}, {5, {0, 1, -1, 2, -2}}, {0, {0}}};
  for (const auto& c : cases)
    for (std::size_t i = 0; i < c.ys.size(); ++i)
      EXPECT_FLOAT_EQ(ObjectArranger::CalculateYPosition(static_cast<int>(i), c.total, 0.0f, 1.0f), c.ys[i])
          << c.total << " columns, index " << i;
  // Start and spacing both apply: index 1 of 4 is half a spacing below the start, 10 - 0.5 x 2 =
  // 9.
  EXPECT_FLOAT_EQ(ObjectArranger::CalculateYPosition(1, 4, 10.0f, 2.0f), 9.0f);
}

// The engine is declared before the reference so that it exists when the constructor loads the
// template and is destroyed after the reference is gone.
struct Arrangers : ::testing::Test {
  engine::Engine engine;
  engine::Ref<engine::GameObject> box;
  Arrangers() {
    engine::ContentRegistry::RegisterTemplate("Test/Rezal/Box", [](engine::GameObject& /*root*/) {});
    box = engine.assets().LoadTemplate("Test/Rezal/Box");
  }
};

// Arranging twice must leave one container and not two. The frame before the count lets the
// replaced container go, since removal is not finished at once.
TEST_F(Arrangers, RowsAdvanceAlongXUnderOneContainerReplacedOnEachRun) {
  auto& a = engine::AddComponentTo<ObjectArranger>(engine::CreateObject("Arranger"));
  a.transform().SetPosition({2, 3, 0});
  a.rows = 2;
  a.columns = 3;
  a.ArrangeObjects();
  a.ArrangeObjects();
  engine.Frame();
  ASSERT_EQ(a.transform().childCount(), 1);
  const engine::Transform& container = *a.transform().GetChild(0);
  EXPECT_EQ(container.name(), ObjectArranger::CONTAINER_NAME);
  ASSERT_EQ(container.childCount(), 6);
  // Children are made row by row, so index 5 is row 1, column 2 (1 x 3 + 2). Its x is 2 + 1 = 3,
  // and column 2 of three lies one below the start, 3 - 1 = 2.
  EXPECT_EQ(container.GetChild(5)->name(), "Object_1_2");
  EXPECT_FLOAT_EQ(container.GetChild(5)->position().x, 3.0f);
  EXPECT_FLOAT_EQ(container.GetChild(5)->position().y, 2.0f);
  a.ClearObjects();
  engine.Frame();
  EXPECT_EQ(a.transform().childCount(), 0);
}

// Each side holds floor(10 / 3) + 1 = 4 places, at -5, -2, 1 and 4 from the centre.
TEST_F(Arrangers, A10By10AreaAtSpacing3HoldsFourByFourFromItsLowerLeftCorner) {
  auto& g = engine::AddComponentTo<Rezal::TemplateGridArranger>(engine::CreateObject("Grid"));
  g.templatesToArrange = {box};
  g.spacing = {3, 3};
  g.Arrange();
  ASSERT_EQ(g.arrangedObjects.size(), 16u);
  // A set drops duplicates, so sixteen entries prove that no two objects share a place. Pairs sort
  // by x and then y, which makes the first entry the lower-left corner and the last the
  // upper-right.
  std::set<std::pair<float, float>> cells;
  for (const auto& o : g.arrangedObjects)
    cells.insert({engine::TransformOf(*o).position().x, engine::TransformOf(*o).position().y});
  EXPECT_EQ(cells.size(), 16u);
  EXPECT_EQ(*cells.begin(), std::make_pair(-5.0f, -5.0f));
  EXPECT_EQ(*cells.rbegin(), std::make_pair(4.0f, 4.0f));

  // Zero spacing has no finite number of places along x, so the call must refuse before it clears
  // the earlier result.
  g.spacing = {0, 1};
  g.Arrange();  // refused: what was made stays
  EXPECT_EQ(g.arrangedObjects.size(), 16u);
  g.ClearAll();
  engine.Frame();
  EXPECT_EQ(g.transform().childCount(), 0);
}

TEST_F(Arrangers, SpawnerDropsInTheRingAndRefusesAnInnerRectangleCoveringTheOuter) {
  auto& s = engine::AddComponentTo<Rezal::TemplateSpawner>(engine::CreateObject("Spawner"));
  s.transform().SetPosition({1, 1, 0});
  // Positions are random, so many are drawn and each is checked against the rule.
  for (int i = 0; i < 50; ++i) {
    engine::GameObject* g = s.SpawnTemplate(box);
    ASSERT_TRUE(g);
    const engine::Vector3 p = engine::TransformOf(*g).position() - engine::Vector3(1, 1, 0);
    EXPECT_LE(std::fabs(p.x), 5.0f);
    EXPECT_LE(std::fabs(p.y), 5.0f);
    // One axis beyond 2.5 is enough: a point at (0, 4) is in the ring although its x is inside the
    // inner range.
    EXPECT_TRUE(std::fabs(p.x) >= 2.5f || std::fabs(p.y) >= 2.5f);
  }
  engine::LogCapture log;
  // The outer rectangle is 10 by 10, so an inner width of 10 only equals it. Equal already counts
  // as covered, because no room is left on either axis.
  s.innerBounds = {10, 12};
  EXPECT_EQ(s.SpawnTemplate(box), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "inner rectangle covers"));
}

}  // namespace
