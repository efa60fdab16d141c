/*
 * Sums the positive weights and maps a draw to an index.
 */
#include "game/Ingame/WeightedPick.h"

std::int64_t WeightedTotal(std::span<const std::int64_t> weights) {
  std::int64_t total = 0;
  for (std::int64_t w : weights)
    if (w > 0) total += w;
  return total;
}

int WeightedPickIndex(std::span<const std::int64_t> weights, std::int64_t draw) {
  if (weights.empty()) return -1;
  if (WeightedTotal(weights) <= 0) return 0;
  std::int64_t running = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Weights 3, 0, 5 total 8: draw 2 picks index 0, draw 3 picks index 2.
    if (weights[i] > 0) running += weights[i];
    if (running > draw) return static_cast<int>(i);
  }
  // Reached when draw is the total or more.
  return static_cast<int>(weights.size()) - 1;
}
