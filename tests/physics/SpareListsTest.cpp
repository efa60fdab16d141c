// Room handed between lists: a list that needs more takes a spare that fits, an emptied one
// gives its room back, and once enough lists circulate no new room is made.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/SpareLists.h"

namespace {

using engine::SpareLists;

TEST(SpareLists, RoomGoesWhereItIsNeededAndComesBackWhenEmptied) {
  SpareLists<int> spares;
  std::vector<int> a, b;
  spares.Fit(a, 40);
  ASSERT_GE(a.capacity(), 40u);
  a.assign(40, 1);
  const int* roomy = a.data();
  // a's crowd leaves: its room goes back, and b's crowd comes.
  spares.Return(a);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(0u, a.capacity());
  spares.Fit(b, 30);
  EXPECT_EQ(roomy, b.data()) << "the spare that fits is reused, not a new one made";
  EXPECT_EQ(1u, spares.made());
  // Room already there is left alone, contents too.
  b.assign(30, 2);
  spares.Fit(b, 10);
  EXPECT_EQ(roomy, b.data());
  EXPECT_EQ(30u, b.size());
}

TEST(SpareLists, AChangingCrowdSettlesOnTheSameRooms) {
  // Ten lists whose needs move between 0, 30 and 60 in turn: after the first rounds, the rooms
  // in circulation are all there is, so no new room is made.
  SpareLists<int> spares;
  std::vector<std::vector<int>> lists(10);
  auto round = [&](int shift) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
      const std::size_t need = (i + static_cast<std::size_t>(shift)) % 3 * 30;
      if (need == 0) spares.Return(lists[i]);
      else {
        spares.Fit(lists[i], need);
        lists[i].assign(need, 0);
      }
    }
  };
  for (int r = 0; r < 3; ++r) round(r);
  const std::size_t made = spares.made();
  EXPECT_GT(made, 0u);
  for (int r = 3; r < 30; ++r) round(r);
  EXPECT_EQ(made, spares.made());
}

}  // namespace
