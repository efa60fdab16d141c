/*
 * Stores the screen size and raw edge insets, and derives the safe area from both on each request,
 * so size and insets may be set in either order.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
float g_insets[4] = {0, 0, 0, 0};  // left, bottom, right, top
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
  g_width = std::max(width, 1);
  g_height = std::max(height, 1);
}

Rect Screen::safeArea() {
  const float w = static_cast<float>(g_width), h = static_cast<float>(g_height);
  const float left = std::clamp(g_insets[0], 0.0f, w), bottom = std::clamp(g_insets[1], 0.0f, h);
  // Left and bottom win when insets overlap: width 100 with left 80 and right 50 leaves right 20,
  // giving a width of 0, never negative.
  const float right = std::clamp(g_insets[2], 0.0f, w - left),
              top = std::clamp(g_insets[3], 0.0f, h - bottom);
  return Rect(left, bottom, w - left - right, h - bottom - top);
}

void Screen::SetSafeAreaInsets(float left, float bottom, float right, float top) {
  // NaN or negative insets read as none.
  auto sane = [](float v) { return v > 0.0f ? v : 0.0f; };
  g_insets[0] = sane(left);
  g_insets[1] = sane(bottom);
  g_insets[2] = sane(right);
  g_insets[3] = sane(top);
}

}  // namespace engine
