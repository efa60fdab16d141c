#include "game/HalcyFramework/UI/Button/UIButtonTransition_SpriteSwap.h"

#include "game/HalcyFramework/Input/TouchSelection.h"

void UIButtonTransition_SpriteSwap::OnAwake() {
  if (!swapTarget) swapTarget = GetComponent<engine::Image>();
  if (const engine::Image* image = swapTarget.Get(); image && image->sprite())
    originalSprite = image->sprite();
}

void UIButtonTransition_SpriteSwap::SpriteSwap(bool v) {
  if (engine::Image* image = swapTarget.Get()) image->SetSprite(v ? transitionSprite : originalSprite);
}

void UIButtonTransition_SpriteSwap::OnPointerEnter(engine::PointerEventData& e) {
  if (TouchSelection::IsTouch(&e)) return;
  if (!ignoreEnterOn) SpriteSwap(isEnterOn);
}

void UIButtonTransition_SpriteSwap::OnPointerDown(engine::PointerEventData& /*e*/) {
  if (!ignoreDownOn) SpriteSwap(isDownOn);
}

void UIButtonTransition_SpriteSwap::OnPointerClick(engine::PointerEventData& /*e*/) {
  if (!ignoreClickOn) SpriteSwap(isClickOn);
}

void UIButtonTransition_SpriteSwap::OnPointerUp(engine::PointerEventData& /*e*/) {
  if (!ignoreUpOn) SpriteSwap(isUpOn);
}

void UIButtonTransition_SpriteSwap::OnPointerExit(engine::PointerEventData& /*e*/) {
  if (!ignoreExitOn) SpriteSwap(isExitOn);
}
