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
  // Most physics steps one frame runs; a huge time scale would otherwise never finish a
  // frame. The scaled delta is held to the same span, so frame code and physics agree.
  static constexpr int kMaxFixedStepsPerFrame = 120;
  std::int64_t frameCount = 0;           // 1 in the first frame
  bool inFixedStep = false;
  double fixedAccumulator = 0;

  // Starts a frame: clamps, scales and counts.
  void BeginFrame(float realDelta);
};

namespace detail {
// The running engine's clocks, kept here so the per-frame reads are inline loads.
// The Engine sets it while it is the current one.
inline TimeState* currentTime = nullptr;
[[noreturn]] void NoEngineRunning();
inline TimeState& CurrentTime() {
  if (!currentTime) NoEngineRunning();
  return *currentTime;
}
}  // namespace detail

class Time {
 public:
  // Inside a physics step this reads the fixed step, as physics code expects.
  static float deltaTime() {
    const TimeState& t = detail::CurrentTime();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
  }
  static float unscaledDeltaTime() {
    const TimeState& t = detail::CurrentTime();
    return t.inFixedStep ? t.fixedDeltaTime : t.unscaledDeltaTime;
  }
  static double time() {
    const TimeState& t = detail::CurrentTime();
    return t.inFixedStep ? t.fixedTime : t.time;
  }
  static double unscaledTime() { return detail::CurrentTime().unscaledTime; }
  static float fixedDeltaTime() { return detail::CurrentTime().fixedDeltaTime; }
  static double fixedTime() { return detail::CurrentTime().fixedTime; }
  static float timeScale() { return detail::CurrentTime().timeScale; }
  // Negative or NaN scales are refused (logged); 0 freezes scaled time.
  static void SetTimeScale(float scale);
  static float maximumDeltaTime() { return detail::CurrentTime().maximumDeltaTime; }
  static std::int64_t frameCount() { return detail::CurrentTime().frameCount; }
  static bool inFixedTimeStep() { return detail::CurrentTime().inFixedStep; }
};

}  // namespace engine
