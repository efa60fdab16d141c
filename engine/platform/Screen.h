#pragma once
// The size of the screen (the window's drawable area) in pixels. The window and the
// phone simulation set it; cameras and canvases read it. Main thread only.
namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  // Sizes below 1 become 1, so nothing downstream divides by zero.
  static void SetSize(int width, int height);
};

}  // namespace engine
