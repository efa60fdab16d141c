#pragma once
// The press-and-hold button: while held it fires holdAction on a schedule (a first
// trigger after initialDelay, or at once with triggerImmediatelyOnPress, then intervals
// that start at initialTriggerInterval and change by intervalChangePerTrigger each
// trigger, bounded to minInterval..maxInterval), at most once per frame, on the UI clock.
//
//   hold->SetInitialTriggerInterval(1.0f);     // first trigger after 1 s, then every 1 s
//   hold->SetHoldAction([this] { UnequipAll(); });
//   hold->SetHoldTickAction([this](float held) { ShowProgress(held); });
#include <functional>

#include "game/HalcyFramework/UI/Button/ButtonBaseBehaviour.h"
#include "game/HalcyFramework/UI/Button/IPressHoldBehaviour.h"

class HoldButton : public ButtonBaseBehaviour, public IPressHoldBehaviour {
 public:
  float initialTriggerInterval = 1;
  float initialDelay = 0;
  bool triggerImmediatelyOnPress = false;
  float intervalChangePerTrigger = 0;
  float minInterval = 0.1f;
  float maxInterval = 2;
  std::function<void()> holdAction;
  std::function<void()> holdStartAction;
  std::function<void()> holdEndAction;
  std::function<void(float)> holdTickAction;

  bool IsHolding() const { return isHolding; }
  int TriggerCount() const { return triggerCount; }
  float HoldTime() const { return holdTimer; }
  float CurrentTriggerInterval() const { return currentTriggerInterval; }

  // Interval and first delay both, unclamped: the first trigger comes after one interval.
  void SetInitialTriggerInterval(float interval);
  void SetTriggerInterval(float interval);
  void SetInitialDelay(float delay);
  void SetTriggerImmediately(bool immediately) { triggerImmediatelyOnPress = immediately; }
  void SetIntervalChange(float change) { intervalChangePerTrigger = change; }
  void SetIntervalRange(float min, float max);
  void SetHoldAction(std::function<void()> a) { holdAction = std::move(a); }
  void SetHoldStartAction(std::function<void()> a) { holdStartAction = std::move(a); }
  void SetHoldEndAction(std::function<void()> a) { holdEndAction = std::move(a); }
  void SetHoldTickAction(std::function<void(float)> a) { holdTickAction = std::move(a); }

  void StartHold();
  // Runs the end action even when no hold is running.
  void EndHold();
  // As EndHold, only while a hold is running.
  void ForceStopHold();

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  // Hold time at which trigger number n (0 first) is due.
  float DueTime(int n) const;

 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float deltaTime) override;
  void OnOnDisable() override;

 private:
  float ClampInterval(float v) const;

  bool isHolding = false;
  float holdTimer = 0;
  float currentTriggerInterval = 0;
  int triggerCount = 0;
};
