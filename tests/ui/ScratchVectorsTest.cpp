// Working lists borrowed per call: a nested borrow never hands out its caller's list, and a
// list keeps its room from one call to the next.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ScratchVectors.h"

namespace {

using engine::ScratchVectors;

TEST(ScratchVectors, NestedBorrowsGetTheirOwnListsAndRoomIsKept) {
  ScratchVectors<int> scratch;
  const int* outerData = nullptr;
  {
    auto outer = scratch.Borrow();
    for (int i = 0; i < 100; ++i) outer->push_back(i);
    outerData = outer->data();
    {
      auto inner = scratch.Borrow();
      EXPECT_TRUE(inner.empty());
      EXPECT_NE(&*inner, &*outer);
      inner->assign(500, -1);
      EXPECT_EQ(2u, scratch.depth());
    }
    // The inner call's work left the outer list as it was.
    ASSERT_EQ(100u, outer.size());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(i, (*outer)[static_cast<std::size_t>(i)]);
    EXPECT_EQ(outerData, outer->data());
  }
  EXPECT_EQ(0u, scratch.depth());
  // The next call finds the list empty, with the room it grew to.
  auto again = scratch.Borrow();
  EXPECT_TRUE(again.empty());
  EXPECT_GE(again->capacity(), 100u);
  EXPECT_EQ(outerData, again->data());
}

TEST(ScratchVectors, AMovedBorrowGivesBackOnce) {
  ScratchVectors<int> scratch;
  {
    auto first = scratch.Borrow();
    auto moved = std::move(first);
    moved->push_back(1);
    EXPECT_EQ(1u, scratch.depth());
  }
  EXPECT_EQ(0u, scratch.depth());
}

}  // namespace
