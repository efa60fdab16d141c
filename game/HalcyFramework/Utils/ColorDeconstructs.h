#pragma once
// Tuple-style unpacking of colours into float channels or 0..255 integer channels.
#include "engine/math/Color.h"

struct ColorDeconstructs {
  static void Deconstruct(engine::Color c, float& r, float& g, float& b);
  static void Deconstruct(engine::Color c, float& r, float& g, float& b, float& a);
  // Each channel c gives round(c x 255) with halves to even, clamped to 0..255.
  static void Deconstruct(engine::Color c, int& r, int& g, int& b);
  static void Deconstruct(engine::Color c, int& r, int& g, int& b, int& a);
  static int ToByte(float channel);
};
