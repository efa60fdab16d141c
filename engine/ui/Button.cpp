/*
 * Runs onClick for a left click or a submit, but only while the button is active and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!IsActive() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) {
  if (!IsActive() || !IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace engine
