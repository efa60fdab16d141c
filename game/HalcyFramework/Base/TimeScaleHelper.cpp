/*
 * Keeps the pause flag and the speed factors apart: pausing stops behaviours, while the product of
 * base and cheat scale reaches the engine only through UpdateTimeScale.
 */
#include "game/HalcyFramework/Base/TimeScaleHelper.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

void TimeScaleHelper::SetIsPaused(bool value) {
  // Setting the same value again leaves the global stop as it is.
  if (value != isPaused_) HalcyBehaviour::BehaviourUpdateStop = value;
  isPaused_ = value;
}

float TimeScaleHelper::TotalTimeScale() {
  RefreshTotalTimeScale();
  return totalTimeScale_;
}

void TimeScaleHelper::SetBaseTimeScale(float value) {
  baseTimeScale_ = value;
  RefreshTotalTimeScale();
}

void TimeScaleHelper::SetCheatTimeScale(float value) {
  // NaN reads as 0: a clamp that lets NaN through would stop the game for good.
  cheatTimeScale_ = value >= 0.0f ? std::min(value, 10.0f) : 0.0f;
  RefreshTotalTimeScale();
}

// A base of 0.5 with a cheat of 4 gives 2.
void TimeScaleHelper::RefreshTotalTimeScale() { totalTimeScale_ = baseTimeScale_ * cheatTimeScale_; }

void TimeScaleHelper::UpdateTimeScale() {
  RefreshTotalTimeScale();
  engine::Time::SetTimeScale(totalTimeScale_);
}
