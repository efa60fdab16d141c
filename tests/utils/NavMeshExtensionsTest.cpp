/*
 * Checks how area names turn into a bit mask: a registered name sets the bit at its position in
 * the list given to SetAreas, and a lookup that matches nothing returns -1, which has all bits
 * set. Tests that need areas must register them before asking for a mask, because the fixture
 * empties the registry first.
 */
#include "game/HalcyFramework/Utils/NavMeshExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/NavigationAreas.h"

namespace {

// The registry is process-wide; each test starts and ends without areas.
class NavMeshExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::NavigationAreas::SetAreas({}); }
  void TearDown() override { engine::NavigationAreas::SetAreas({}); }
};

}  // namespace

TEST_F(NavMeshExtensionsTest, WithoutAreasEveryNameMeansAllAreas) {
  EXPECT_EQ(NavMeshExtensions::GetLayerMaskFromName("Walkable"), -1);
  const std::vector<std::string> names = {"Walkable", "Jump"};
  EXPECT_EQ(NavMeshExtensions::GetLayerMaskFromNames(names), -1);
  EXPECT_EQ(NavMeshExtensions::GetLayerMaskFromNames({}), -1);
}

TEST_F(NavMeshExtensionsTest, MasksFollowRegisteredAreaIndices) {
  // One entry for each of the mask's 32 bits, so the last index reaches bit 31.
  std::vector<std::string> areas(32);
  for (size_t i = 0; i < areas.size(); ++i) areas[i] = "Area" + std::to_string(i);
  areas[0] = "Walkable";
  areas[2] = "Jump";
  areas[31] = "Last";
  engine::NavigationAreas::SetAreas(areas);

  struct Case {
    std::vector<std::string> names;
    int32_t mask;
  };
  // Index i gives 1 << i: Jump at index 2 gives 4, and together with Walkable 4 | 1 = 5.
  const Case cases[] = {
      {{"Walkable"}, 1},
      {{"Jump"}, 4},
      {{"Last"}, static_cast<int32_t>(0x80000000u)},  // the sign bit, not -1
      {{"Walkable", "Jump"}, 5},
      {{"Jump", "Unknown", "Jump"}, 4},  // unknown names are skipped, repeats are harmless
      {{"Unknown", "walkable"}, -1},     // names match exactly
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NavMeshExtensions::GetLayerMaskFromNames(c.names), c.mask) << c.names.front();
    if (c.names.size() == 1) {
      EXPECT_EQ(NavMeshExtensions::GetLayerMaskFromName(c.names.front()), c.mask);
    }
  }
  EXPECT_EQ(NavMeshExtensions::GetLayerMaskFromName("Unknown"), -1);
}
