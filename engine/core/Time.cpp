#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

void TimeState::BeginFrame(float realDelta) {
  if (!(realDelta >= 0)) realDelta = 0;
  ++frameCount;
  unscaledTime += unscaledDeltaTime;
  time += deltaTime;
  unscaledDeltaTime = realDelta;
  deltaTime = std::min(realDelta, maximumDeltaTime) * timeScale;
}

namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime; }
double Time::time() { return T().inFixedStep ? T().fixedTime : T().time; }
double Time::unscaledTime() { return T().unscaledTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
double Time::fixedTime() { return T().fixedTime; }
float Time::timeScale() { return T().timeScale; }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
std::int64_t Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0) || std::isinf(scale)) {
    Log::Warning(fmt::format("Time scale {} refused: it must be a finite value of 0 or more", scale));
    return;
  }
  T().timeScale = scale;
}

}  // namespace engine
