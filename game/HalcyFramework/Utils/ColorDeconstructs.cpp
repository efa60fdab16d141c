/*
 * Unpacks a colour into separate channels, the alpha overloads reusing the three-channel ones.
 */
#include "game/HalcyFramework/Utils/ColorDeconstructs.h"

#include <cmath>

#include "engine/runtime/SafeCast.h"

void ColorDeconstructs::Deconstruct(engine::Color c, float& r, float& g, float& b) {
  r = c.r;
  g = c.g;
  b = c.b;
}

void ColorDeconstructs::Deconstruct(engine::Color c, float& r, float& g, float& b, float& a) {
  Deconstruct(c, r, g, b);
  a = c.a;
}

void ColorDeconstructs::Deconstruct(engine::Color c, int& r, int& g, int& b) {
  r = ToByte(c.r);
  g = ToByte(c.g);
  b = ToByte(c.b);
}

void ColorDeconstructs::Deconstruct(engine::Color c, int& r, int& g, int& b, int& a) {
  Deconstruct(c, r, g, b);
  a = ToByte(c.a);
}

int ColorDeconstructs::ToByte(float channel) {
  // 0.5 gives 127.5, which rounds to the even 128. The cast saturates, so even a huge channel
  // reaches the clamp below as a valid int.
  int v = engine::SaturatingCast<int>(std::nearbyint(static_cast<double>(channel) * 255.0));
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}
