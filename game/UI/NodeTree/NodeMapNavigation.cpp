#include "game/UI/NodeTree/NodeMapNavigation.h"

#include <cmath>
#include <limits>

int FindNeighbourCell(std::span<const engine::Vector2> points, int from, engine::Vector2 direction) {
  if (from < 0 || from >= static_cast<int>(points.size())) return -1;
  const engine::Vector2 origin = points[static_cast<std::size_t>(from)];
  int best = -1;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (static_cast<int>(i) == from) continue;
    const engine::Vector2 d = points[i] - origin;
    const float ahead = d.x * direction.x + d.y * direction.y;
    if (ahead <= 0.5f) continue;
    const float side = std::fabs(d.x * direction.y - d.y * direction.x);
    // Within 60 degrees either side of the direction; the sideways offset weighs double, so
    // the next cell in a column wins over a nearer one in the next column.
    if (side > ahead * 1.75f) continue;
    const float score = ahead + 2.0f * side;
    if (score < bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  return best;
}
