#pragma once
// The size of the screen (the window's drawable area) in pixels. The window and the
// phone simulation set it; cameras and canvases read it. Main thread only.
#include "engine/math/Rect.h"

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  // Sizes below 1 become 1, so nothing downstream divides by zero.
  static void SetSize(int width, int height);

  // The part of the screen clear of notches and rounded corners, in pixels from the
  // bottom-left. The whole screen unless the platform (the phone simulation) sets insets;
  // it is clamped to the screen whenever either changes.
  static Rect safeArea();
  // Insets from the left, bottom, right and top edges, in pixels.
  static void SetSafeAreaInsets(float left, float bottom, float right, float top);
};

}  // namespace engine
