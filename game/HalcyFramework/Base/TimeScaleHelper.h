#pragma once
// The single owner of the game speed written to the engine's time scale, and of the
// pause flag that drives HalcyBehaviour's global update stop.
#include "game/HalcyFramework/Base/Singleton.h"

class TimeScaleHelper : public Singleton<TimeScaleHelper> {
 public:
  bool IsPaused() const { return isPaused_; }
  // A change sets HalcyBehaviour::BehaviourUpdateStop to the new value; the time scale is untouched.
  void SetIsPaused(bool value);

  float TotalTimeScale();  // recomputed on read
  float BaseTimeScale() const { return baseTimeScale_; }
  void SetBaseTimeScale(float value);
  float CheatTimeScale() const { return cheatTimeScale_; }
  // Clamped to 0..10; only development tools write it.
  void SetCheatTimeScale(float value);

  void RefreshTotalTimeScale();
  // Recomputes the total and writes it to the engine's time scale.
  void UpdateTimeScale();

 private:
  bool isPaused_ = false;
  float totalTimeScale_ = 1.0f;
  float baseTimeScale_ = 1.0f;
  float cheatTimeScale_ = 1.0f;
};
