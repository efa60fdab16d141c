#pragma once
// The photosensitivity values flashing effects honour. When reduced, every flash
// (a material flash, a glitch burst) asks the shared limiter first, which allows at most
// maxFlashesPerSecond onsets in any one-second window, and flash strength is scaled.
#include <deque>

namespace engine {

// Counts flash onsets over a sliding one-second window.
class FlashLimiter {
 public:
  explicit FlashLimiter(int maxPerSecond = 3) : maxPerSecond_(maxPerSecond) {}
  // Whether a flash starting at `now` (seconds) may show; an allowed one is counted.
  bool TryFlash(double now);
  void Reset() { onsets_.clear(); }
  int maxPerSecond() const { return maxPerSecond_; }
  void SetMaxPerSecond(int value) { maxPerSecond_ = value; }

 private:
  int maxPerSecond_;
  std::deque<double> onsets_;
};

class Photosensitivity {
 public:
  static bool reduced();
  static void SetReduced(bool value);
  // Strength multiplier for flashes when reduced (1 otherwise).
  static float flashScale();
  static void SetReducedFlashScale(float value);
  static FlashLimiter& limiter();
};

}  // namespace engine
