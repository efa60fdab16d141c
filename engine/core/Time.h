#pragma once
// The engine's clocks. Time:: reads the running engine's state.
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;          // scaled: clamped real delta x timeScale
  float unscaledDeltaTime = 0;  // real frame delta (fixed in headless runs)
  double time = 0;              // scaled time since start, at the start of this frame
  double unscaledTime = 0;      // real time since start, at the start of this frame
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;  // scaled time of the current (or last) physics step
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // longest real delta one frame may consume
  std::int64_t frameCount = 0;           // 1 in the first frame
  bool inFixedStep = false;
  double fixedAccumulator = 0;

  // Starts a frame: clamps, scales and counts.
  void BeginFrame(float realDelta);
};

class Time {
 public:
  // Inside a physics step this reads the fixed step, as physics code expects.
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static float fixedDeltaTime();
  static double fixedTime();
  static float timeScale();
  // Negative or NaN scales are refused (logged); 0 freezes scaled time.
  static void SetTimeScale(float scale);
  static float maximumDeltaTime();
  static std::int64_t frameCount();
  static bool inFixedTimeStep();
};

}  // namespace engine
