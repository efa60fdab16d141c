#pragma once
// A developer's game-speed factor: at its first frame it hands its value (kept within 0..10)
// to TimeScaleHelper as the cheat factor; the engine takes the new total the next time a
// scene applies the scale.
#include "engine/core/Behaviour.h"

class TimeCheater : public engine::Behaviour {
 public:
  float global_TimeScale() const { return _global_TimeScale; }
  void SetGlobal_TimeScale(float value) { _global_TimeScale = value; }

 protected:
  void Start() override;

 private:
  float _global_TimeScale = 1.0f;
};
