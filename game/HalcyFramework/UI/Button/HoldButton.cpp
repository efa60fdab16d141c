/*
 * Pointer events start and end a hold, and OnUpdate advances holdTimer and compares it with
 * DueTime(triggerCount), worked out afresh from the settings. Settings changed during a hold
 * therefore move the next trigger at once. currentTriggerInterval is there for callers to read and
 * plays no part in the timing.
 */
#include "game/HalcyFramework/UI/Button/HoldButton.h"

#include <algorithm>

void HoldButton::SetInitialTriggerInterval(float interval) {
  initialTriggerInterval = interval;
  initialDelay = interval;
}

void HoldButton::SetTriggerInterval(float interval) {
  initialTriggerInterval = std::max(interval, 0.01f);
  currentTriggerInterval = initialTriggerInterval;
}

void HoldButton::SetInitialDelay(float delay) { initialDelay = std::max(delay, 0.0f); }

void HoldButton::SetIntervalRange(float min, float max) {
  minInterval = std::max(min, 0.01f);
  // Raising max to minInterval keeps the range from inverting: (0.5, 0.2) becomes 0.5..0.5.
  maxInterval = std::max(max, minInterval);
}

void HoldButton::StartHold() {
  holdTimer = 0;
  isHolding = true;
  triggerCount = 0;
  currentTriggerInterval = initialTriggerInterval;
  if (holdStartAction) holdStartAction();
}

void HoldButton::EndHold() {
  isHolding = false;
  holdTimer = 0;
  triggerCount = 0;
  if (holdEndAction) holdEndAction();
}

void HoldButton::ForceStopHold() {
  if (isHolding) EndHold();
}

void HoldButton::OnPointerDown(engine::PointerEventData& e) {
  ButtonBaseBehaviour::OnPointerDown(e);
  if (interactable()) StartHold();
}

void HoldButton::OnPointerUp(engine::PointerEventData& e) {
  ButtonBaseBehaviour::OnPointerUp(e);
  if (isHolding) EndHold();
}

void HoldButton::OnPointerExit(engine::PointerEventData& e) {
  ButtonBaseBehaviour::OnPointerExit(e);
  if (isHolding) EndHold();
}

void HoldButton::OnOnDisable() {
  if (isHolding) EndHold();
}

float HoldButton::ClampInterval(float v) const {
  if (v < minInterval) v = minInterval;
  if (v > maxInterval) v = maxInterval;
  return v;
}

float HoldButton::DueTime(int n) const {
  float due = triggerImmediatelyOnPress ? 0.0f : initialDelay;
  // With a first delay of 1, an interval of 1 and a change of -0.2, triggers fall due at 1, 2, 2.8
  // and 3.4.
  for (int i = 0; i < n; ++i)
    due += ClampInterval(initialTriggerInterval + intervalChangePerTrigger * static_cast<float>(i));
  return due;
}

void HoldButton::OnUpdate(float deltaTime) {
  if (!isHolding) return;
  holdTimer += deltaTime;
  if (holdTickAction) holdTickAction(holdTimer);
  // One trigger per update: after a long frame the overdue ones follow on the next updates, one
  // each.
  if (!isHolding || holdTimer < DueTime(triggerCount)) return;  // the tick may have ended the hold
  if (holdAction) holdAction();
  ++triggerCount;
  currentTriggerInterval =
      ClampInterval(initialTriggerInterval + intervalChangePerTrigger * static_cast<float>(triggerCount));
}
