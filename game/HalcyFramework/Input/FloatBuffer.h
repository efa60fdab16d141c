#pragma once
// A float that slides to each new target over a set time instead of jumping (the health
// bars feed it the health fraction). It advances on game time in its frame hook, so it
// holds still while the game is paused.
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class FloatBuffer : public HalcyBehaviour {
 public:
  float defaultValue = 0;
  float transitionDuration = 1;
  float currentValue = 0;
  float targetValue = 0;
  float startValue = 0;
  float elapsedTime = 0;
  bool isTransitioning = false;

  float Value() const { return currentValue; }
  bool IsTransitioning() const { return isTransitioning; }

  static FloatBuffer& CreateInstance(engine::GameObject& object);
  static FloatBuffer& CreateInstance(engine::GameObject& object, float defaultValue);

  // Nothing when newValue is already the target; else slides from the current value.
  void SetValue(float newValue, float duration);  // NOLINT(bugprone-easily-swappable-parameters)
  void SetValue(float newValue) { SetValue(newValue, transitionDuration); }

  void OnStart() override {}
  void OnUpdate(float deltaTime) override;
};
