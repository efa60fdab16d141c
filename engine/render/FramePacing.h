#pragma once
// Frame pacing of windowed runs: a target frame rate (the loop sleeps so frames start
// no faster than it; 0 or less: as fast as vsync or the machine allows) and the vsync
// count (0 off, 1 every refresh), applied to the current render system's window.
#include <chrono>

namespace engine {

class FramePacing {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static int vSyncCount();
  static void SetVSyncCount(int count);
};

// Sleeps the main loop to the target frame rate.
class FramePacer {
 public:
  // Returns once the next frame may start.
  void WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point next_ = Clock::now();
};

}  // namespace engine
