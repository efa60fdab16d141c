/*
 * Filters pointer events into Show calls; only enter and down obey the first-exit gate.
 */
#include "game/HalcyFramework/UI/Button/UIButtonTransition.h"

#include "game/HalcyFramework/Input/TouchSelection.h"

void UIButtonTransition::OnPointerEnter(engine::PointerEventData& e) {
  if (TouchSelection::IsTouch(&e)) return;
  // Recorded even when the hover look is gated or ignored, so a later release knows the pointer is
  // over the button.
  isEntering = true;
  if (!Gated() && !ignoreEnterOn) Show(State::Enter);
}

void UIButtonTransition::OnPointerDown(engine::PointerEventData& /*e*/) {
  if (!Gated() && !ignoreDownOn) Show(State::Down);
}

void UIButtonTransition::OnPointerClick(engine::PointerEventData& /*e*/) {
  if (!ignoreClickOn) Show(State::Click);
}

void UIButtonTransition::OnPointerUp(engine::PointerEventData& /*e*/) {
  if (!ignoreUpOn) Show(State::Up);
}

void UIButtonTransition::OnPointerExit(engine::PointerEventData& /*e*/) {
  isFirstExit = true;
  isEntering = false;
  if (!ignoreExitOn) Show(State::Exit);
}

void UIButtonTransition::OnOnDisable() {
  isFirstExit = false;
  // Called directly, so ignoreExitOn cannot leave the hover look on.
  Show(State::Exit);
}
