#pragma once
// The hardware mouse cursor: a custom image with its click point, visibility, and
// warping the pointer. Without a window the calls only record the state they would set.
// Positions are screen pixels with the origin at the bottom-left (as cameras use them).
// Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Cursor {
 public:
  // An RGBA8 image, rows top to bottom, and the click point in image pixels from its
  // top-left. False (the cursor unchanged) when the size and the bytes disagree or the
  // hotspot lies outside the image.
  static bool SetImage(int width, int height, const std::vector<std::uint8_t>& rgba, Vector2 hotspot);
  // The system's arrow again.
  static void ResetImage();
  static bool hasCustomImage();
  static Vector2 hotspot();

  static bool visible();
  static void SetVisible(bool visible);

  // Moves the system pointer over the window to a screen position (nothing without a
  // window). Input code keeps its own pointer position in step (InputSystem::WarpMouse).
  static void WarpInWindow(Vector2 screenPosition);
};

}  // namespace engine
