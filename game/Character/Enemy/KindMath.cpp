/*
 * Picks a spin from one of two ranges and builds repeatable noise by blending hashed values from
 * the four grid corners around a point.
 */
#include "game/Character/Enemy/KindMath.h"

#include <cstdint>

#include "engine/platform/Random.h"

namespace kind {

float PickRotationSpeed(engine::Vector2 positive, engine::Vector2 negative) {
  if (engine::Random::Value() > 0.5f) return engine::Random::Range(positive.x, positive.y);
  return engine::Random::Range(negative.x, negative.y);
}

namespace {
float Lattice(int x, int y) {
  // Unsigned arithmetic wraps, so large or negative coordinates hash predictably.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}
// The slope is zero at 0 and 1, which hides the seams between cells.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

float Noise(float x, float y) {
  // Floor keeps negative cells consistent: -0.3 lies in cell -1 at fraction 0.7.
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = Smooth(x - fx), ty = Smooth(y - fy);
  const float a = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
  const float b = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}

}  // namespace kind
