#include "game/HalcyFramework/UI/Button/UIButtonTransition_ColorTint.h"

#include "engine/core/GameObject.h"
#include "game/HalcyFramework/Input/TouchSelection.h"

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
  if (!target || isUseOnBaseColor || hasOriginalBaseColor) return;
  originalBaseColor = target->color();
  hasOriginalBaseColor = true;
}

void UIButtonTransition_ColorTint::Tint(engine::Color c) {
  if (engine::Image* target = targetGraphic.Get()) target->SetColor(c);
}

void UIButtonTransition_ColorTint::OnPointerEnter(engine::PointerEventData& e) {
  if (TouchSelection::IsTouch(&e)) return;
  Capture();
  Tint(onPointerEnter);
  isPointerEnter = true;
}

void UIButtonTransition_ColorTint::OnPointerDown(engine::PointerEventData& /*e*/) {
  Capture();
  Tint(onPointerDown);
  isPointerDown = true;
}

void UIButtonTransition_ColorTint::OnPointerUp(engine::PointerEventData& /*e*/) {
  isPointerDown = false;
  Tint(isPointerEnter ? onPointerEnter : RestingColor());
}

void UIButtonTransition_ColorTint::OnPointerExit(engine::PointerEventData& /*e*/) {
  isPointerEnter = false;
  Tint(RestingColor());
}

void UIButtonTransition_ColorTint::OnOnDisable() {
  Tint(RestingColor());
  isPointerEnter = false;
  isPointerDown = false;
  hasOriginalBaseColor = false;
}
