/*
 * Narrows float colours to bytes, channel by channel through ToByte.
 */
#include "engine/math/Color32.h"

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
  // Casting NaN to an integer is undefined, so it is caught first.
  if (std::isnan(channel)) return 0;
  return static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace engine
