// Moving the keyboard and gamepad focus between the node map's cells: every cell of a layout
// like the hub's (uneven columns under a bus, a wide panel and the core above) is reachable
// from any start, and a step prefers the cell straight ahead.
#include <gtest/gtest.h>

#include <queue>
#include <vector>

#include "game/UI/NodeTree/NodeMapNavigation.h"

namespace {
using engine::Vector2;

std::vector<Vector2> HubLikeLayout() {
  std::vector<Vector2> points;
  const int columnLengths[] = {5, 2, 3, 8, 8, 1, 4, 6, 2, 3};
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < columnLengths[c]; ++r)
      points.push_back({250.0f * static_cast<float>(c), -260.0f - 150.0f * static_cast<float>(r)});
  }
  // Weapon buttons over the first columns, and the core.
  for (int i = 0; i < 4; ++i) points.push_back({-150.0f + 100.0f * static_cast<float>(i), -22});
  points.push_back({600, 0});
  return points;
}

TEST(NodeMapNavigation, EveryCellIsReachableFromEveryStart) {
  const std::vector<Vector2> points = HubLikeLayout();
  const Vector2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int start = 0; start < static_cast<int>(points.size()); ++start) {
    std::vector<bool> seen(points.size(), false);
    std::queue<int> open;
    open.push(start);
    seen[static_cast<std::size_t>(start)] = true;
    while (!open.empty()) {
      const int at = open.front();
      open.pop();
      for (const Vector2 d : directions) {
        const int next = FindNeighbourCell(points, at, d);
        if (next >= 0 && !seen[static_cast<std::size_t>(next)]) {
          seen[static_cast<std::size_t>(next)] = true;
          open.push(next);
        }
      }
    }
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(seen[i]) << "cell " << i << " from " << start;
  }
}

TEST(NodeMapNavigation, StepsPreferTheCellStraightAhead) {
  // A column (0, 1) and a nearer cell off to the side (2).
  const std::vector<Vector2> points = {{0, 0}, {0, -150}, {120, -100}};
  EXPECT_EQ(FindNeighbourCell(points, 0, {0, -1}), 1);
  EXPECT_EQ(FindNeighbourCell(points, 1, {0, -1}), -1);  // nothing below the last cell
  EXPECT_EQ(FindNeighbourCell(points, 0, {1, 0}), 2);
  EXPECT_EQ(FindNeighbourCell(points, 5, {1, 0}), -1);  // no such start
}

}  // namespace
