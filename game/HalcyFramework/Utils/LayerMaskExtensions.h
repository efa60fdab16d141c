#pragma once
// Layer membership of a 32-bit layer mask.
#include <cstdint>

struct LayerMaskExtensions {
  // Bit (layer mod 32) of the mask, as a shift count wraps at 32.
  static bool Contains(int32_t mask, int layer) {
    return (static_cast<uint32_t>(mask) >> (static_cast<uint32_t>(layer) & 31u) & 1u) != 0;
  }
};
