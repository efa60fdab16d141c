// What an overclock card offers and shows, by how far its group is cleared.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/UI/HubMenu/OverclockCardState.h"
#include "game/UI/HubMenu/UI_Mode_Overclock_Level.h"

namespace {

using Level = OverclockCardState::Level;
using Status = OverclockCardState::Status;

// Three levels rewarding stat 300 (+2, +3, +4); the second column is unused.
const std::vector<Level> kGroup{{10, 1, {300, 0, 0, 0}, {2, 0, 0, 0}},
                                {20, 2, {300, 0, 0, 0}, {3, 0, 0, 0}},
                                {30, 3, {300, 0, 0, 0}, {4, 0, 0, 0}}};

// Build takes the group in level order and the ids already cleared. With nothing cleared it offers
// index 0, whose reward goes from 0 to 2. The second stat column has id 0, so it must not be
// shown.
TEST(OverclockCardState, OffersTheNextLevelWithTheRewardSoFar) {
  const OverclockCardState pending = OverclockCardState::Build(kGroup, {});
  EXPECT_EQ(pending.status, Status::Pending);
  EXPECT_EQ(pending.offered, 0u);
  EXPECT_FALSE(pending.IsClear);
  EXPECT_EQ(pending.stats[0].before, 0.0f);
  EXPECT_EQ(pending.stats[0].after, 2.0f);
  EXPECT_FALSE(pending.stats[1].shown);
  EXPECT_TRUE(pending.CanDeploy());

  const OverclockCardState progress = OverclockCardState::Build(kGroup, {10, 20});
  EXPECT_EQ(progress.status, Status::InProgress);
  EXPECT_EQ(progress.offered, 2u);
  // The value before is the sum over the cleared levels, 2 + 3 = 5, and the value after adds the
  // offered level's own 4 to reach 9.
  EXPECT_EQ(progress.stats[0].before, 5.0f);  // levels 1 and 2
  EXPECT_EQ(progress.stats[0].after, 9.0f);
  EXPECT_TRUE(progress.CanDeploy());
}

TEST(OverclockCardState, AFullyClearedGroupShowsOnlyTheLastLevelAndCannotDeploy) {
  // The cleared ids come out of level order on purpose: the result may not depend on the order in
  // which they are listed.
  const OverclockCardState done = OverclockCardState::Build(kGroup, {10, 30, 20});
  EXPECT_EQ(done.status, Status::Cleared);
  EXPECT_TRUE(done.IsClear && done.isLastData);
  EXPECT_EQ(done.offered, 2u);
  // With no next level there is no step to show, so before is empty and after is the last level's
  // own 4, not the group's sum of 9. The offered index stays at 2, inside the group.
  EXPECT_FALSE(done.stats[0].before.has_value());
  EXPECT_EQ(done.stats[0].after, 4.0f);
  EXPECT_FALSE(done.CanDeploy());
}

TEST(OverclockCardState, AGapInTheLevelsFailsLoudly) {
  // The level numbers run 1, 3, 4 and only id 30 is cleared. Build must throw here rather than
  // return a card.
  const std::vector<Level> gap{{10, 1, {300, 0, 0, 0}, {2, 0, 0, 0}},
                               {30, 3, {300, 0, 0, 0}, {4, 0, 0, 0}},
                               {40, 4, {300, 0, 0, 0}, {5, 0, 0, 0}}};
  EXPECT_THROW(OverclockCardState::Build(gap, {30}), std::runtime_error);
}

TEST(OverclockScroll, CentresTheItemAndNeverScrollsAWideViewport) {
  // Content 2000 wide, viewport 1000: an item centred at 1500 needs (1500 - 500) / 1000.
  EXPECT_FLOAT_EQ(*UI_Mode_Overclock_Level::ScrollTarget(1400, 200, 0, 1000, 2000), 1.0f);
  // The third argument is the pivot. At 0.5 the position 1000 is already the centre, giving (1000
  // - 500) / 1000 = 0.5, while a pivot of 0 adds half the width first.
  EXPECT_FLOAT_EQ(*UI_Mode_Overclock_Level::ScrollTarget(1000, 200, 0.5f, 1000, 2000), 0.5f);
  // The centre is 100, so the raw result would be (100 - 500) / 1000 = -0.4.
  EXPECT_FLOAT_EQ(*UI_Mode_Overclock_Level::ScrollTarget(0, 200, 0, 1000, 2000), 0.0f);  // clamped
  // The viewport is 200 wider than the content, so there is no distance to scroll and the result
  // is empty instead of a division by a negative range.
  EXPECT_FALSE(UI_Mode_Overclock_Level::ScrollTarget(100, 200, 0, 1200, 1000).has_value());
}

}  // namespace
