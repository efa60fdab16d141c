/*
 * Turns each state into a tint on targetGraphic. When onBase is not the resting colour, the first
 * enter or press saves the image's own colour before tinting it, and RestingColor returns that
 * until disable.
 */
#include "game/HalcyFramework/UI/Button/UIButtonTransition_ColorTint.h"

#include "engine/core/Component.h"

void UIButtonTransition_ColorTint::OnInitUIElement() {
  if (!targetGraphic) targetGraphic = GetComponent<engine::Image>();
}

engine::Color UIButtonTransition_ColorTint::RestingColor() const {
  if (isUseOnBaseColor) return onBase;
  const engine::Image* target = targetGraphic.Get();
  if (!target) return engine::Color::white;
  return hasOriginalBaseColor ? originalBaseColor : target->color();
}

void UIButtonTransition_ColorTint::Capture() {
  const engine::Image* target = targetGraphic.Get();
  // The first capture is kept: a press during hover would otherwise save the hover tint as the
  // original.
  if (!target || isUseOnBaseColor || hasOriginalBaseColor) return;
  originalBaseColor = target->color();
  hasOriginalBaseColor = true;
}

void UIButtonTransition_ColorTint::Tint(engine::Color c) {
  if (engine::Image* target = targetGraphic.Get()) target->SetColor(c);
}

void UIButtonTransition_ColorTint::Show(State state) {
  switch (state) {
    case State::Enter:
      Capture();
      Tint(onPointerEnter);
      break;
    case State::Down:
      Capture();
      Tint(onPointerDown);
      isPointerDown = true;
      break;
    case State::Click: break;
    case State::Up:
      isPointerDown = false;
      Tint(isEntering ? onPointerEnter : RestingColor());
      break;
    case State::Exit: Tint(RestingColor()); break;
  }
}

void UIButtonTransition_ColorTint::OnOnDisable() {
  // Must run before the flags are cleared: RestingColor still needs the captured colour. Dropping
  // it afterwards lets the next hover or press capture the image's colour afresh.
  UIButtonTransition::OnOnDisable();  // the resting colour
  isEntering = false;
  isPointerDown = false;
  hasOriginalBaseColor = false;
}
