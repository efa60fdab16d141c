/*
 * Saves the image's sprite at wake-up and switches between it and transitionSprite.
 */
#include "game/HalcyFramework/UI/Button/UIButtonTransition_SpriteSwap.h"

#include "engine/core/Component.h"

void UIButtonTransition_SpriteSwap::OnAwake() {
  if (!swapTarget) swapTarget = GetComponent<engine::Image>();
  // An image without a sprite leaves an originalSprite set beforehand in place.
  if (const engine::Image* image = swapTarget.Get(); image && image->sprite())
    originalSprite = image->sprite();
}

void UIButtonTransition_SpriteSwap::SpriteSwap(bool v) {
  if (engine::Image* image = swapTarget.Get()) image->SetSprite(v ? transitionSprite : originalSprite);
}
