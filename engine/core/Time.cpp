/*
 * Advances the clocks once per frame and guards changes of the time scale.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

void TimeState::BeginFrame(float realDelta) {
  if (!(realDelta >= 0)) realDelta = 0;
  ++frameCount;
  // The totals take the previous frame's deltas before these are replaced, so they give the time
  // at this frame's start.
  unscaledTime += unscaledDeltaTime;
  time += deltaTime;
  unscaledDeltaTime = realDelta;
  deltaTime = std::min(realDelta, maximumDeltaTime) * timeScale;
  // With a 0.02 step the cap is 2.4: a real delta of 0.5 at scale 10 gives 3.33, then 2.4.
  if (fixedDeltaTime > 0) deltaTime = std::min(deltaTime, fixedDeltaTime * kMaxFixedStepsPerFrame);
}

namespace detail {
void NoEngineRunning() {
  // Engine::Current() reports the missing engine and stops the process.
  Engine::Current();
  std::abort();
}
}  // namespace detail

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0) || std::isinf(scale)) {
    Log::Warning(fmt::format("Time scale {} refused: it must be a finite value of 0 or more", scale));
    return;
  }
  detail::CurrentTime().timeScale = scale;
}

}  // namespace engine
