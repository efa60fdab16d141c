/*
 * Ties actions to the toggle's value-changed signal; each listener runs its action first, then, if
 * IsOnce is set at that moment, makes the toggle uninteractable on true and interactable on false.
 */
#include "game/HalcyFramework/Screen/ToggleEx.h"

void ToggleEx::SetToggleAction(Action action) {
  ToggleAction = std::move(action);
  SetAction(ToggleAction);
}

void ToggleEx::SetAction(const Action& action) {
  listeners_.push_back(onValueChanged().Connect([this, action](bool value) {
    if (action) action(value);
    if (IsOnce) SetInteractable(!value);
  }));
}

void ToggleEx::SetOnStateWithoutNotify(bool b) {
  SetIsOnWithoutNotify(b);
  if (ToggleAction) ToggleAction(b);
}

void ToggleEx::SetOnStateWithoutNotifyNAction() { SetIsOnWithoutNotify(true); }

void ToggleEx::SetForcedInvokeAction() { onValueChanged().Invoke(true); }
