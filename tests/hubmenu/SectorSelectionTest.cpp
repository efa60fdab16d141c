// Which sectors the picker offers and where it opens.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/UI/HubMenu/SectorSelection.h"

namespace {

using Row = SectorSelection::Row;

// Two stage-3 rows: the picker must take the first in table order with an id above 20.
const std::vector<Row> kRows{{10, 1, 1}, {20, 2, 1}, {5, 3, 1}, {40, 3, 1},
                             {30, 3, 1}, {50, 4, 0}, {60, 4, 1}};

TEST(SectorSelection, OffersTheClearedSectorsAndTheNextStage) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> cleared;
    int lastSelected;
    std::vector<std::int32_t> list;
    int index;
  };
  const Case cases[] = {
      {"fresh save: the first stage only", {}, -1, {10}, 0},
      {"opens on the next stage", {20, 10}, -1, {10, 20, 40}, 2},
      {"the arrow choice is remembered", {10, 20}, 0, {10, 20, 40}, 0},
      {"a remembered index beyond the list falls back to the newest", {10}, 5, {10, 20}, 1},
      {"ids of 9 and below are not sectors", {3, 10}, -1, {10, 20}, 1},
      // After 40 (stage 3) the stage-4 row 50 is not released: 60 is next.
      {"unreleased rows are skipped", {10, 20, 40}, -1, {10, 20, 40, 60}, 3},
  };
  for (const Case& c : cases) {
    const SectorSelection s = SectorSelection::Build(kRows, c.cleared, c.lastSelected);
    EXPECT_EQ(s.selectableSectorList, c.list) << c.name;
    EXPECT_EQ(s.currentSectorIndex, c.index) << c.name;
    EXPECT_EQ(s.maxSectorIndex, 4) << c.name;  // 10, 20, 40, 30, 60 (5 has id <= 9, 50 unreleased)
  }
}

TEST(SectorSelection, ADeployOfTheNewestEntryForgetsTheArrowChoice) {
  // Chose sector 10 of {10, 20, 40} with the arrows and deployed: it opens on 10 again.
  EXPECT_EQ(SectorSelection::RememberAfterDeploy(0, 3), 0);
  EXPECT_EQ(SectorSelection::Build(kRows, {10, 20}, 0).currentSectorIndex, 0);
  // Chose the newest (index 2) and deployed: next time the newest entry, whatever it is then.
  const int remembered = SectorSelection::RememberAfterDeploy(2, 3);
  EXPECT_EQ(remembered, -1);
  EXPECT_EQ(SectorSelection::Build(kRows, {10, 20, 40}, remembered).currentSectorIndex, 3);
}

TEST(SectorSelection, TheListEndsAtTheLastStage) {
  const SectorSelection s = SectorSelection::Build(kRows, {10, 20, 40, 60}, -1);
  EXPECT_EQ(s.selectableSectorList, (std::vector<std::int32_t>{10, 20, 40, 60}));
  EXPECT_EQ(s.currentSectorIndex, 3);
}

TEST(SectorSelection, EmptyWithoutAFirstStageAndLoudOnAClearedIdWithoutRow) {
  EXPECT_TRUE(SectorSelection::Build({{10, 2, 1}}, {}, -1).selectableSectorList.empty());
  EXPECT_THROW(SectorSelection::Build(kRows, {10, 70}, -1), std::runtime_error);
}

}  // namespace
