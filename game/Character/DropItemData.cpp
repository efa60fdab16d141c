#include "game/Character/DropItemData.h"

#include <cmath>

int DropPieceCount(float x) {
  if (!std::isfinite(x)) return 0;
  const double n = std::nearbyint(static_cast<double>(x));
  if (n < 1.0) return 0;
  if (n >= 2147483647.0) return 2147483647;
  return static_cast<int>(n);
}
