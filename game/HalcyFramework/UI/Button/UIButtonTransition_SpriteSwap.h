#pragma once
// Swaps an image's sprite on pointer events: SpriteSwap(true) shows transitionSprite,
// false the sprite the image had at creation.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/UI/Button/UIButtonSwapTransition.h"

class UIButtonTransition_SpriteSwap : public UIButtonSwapTransition {
 public:
  engine::Ref<engine::Image> swapTarget;
  std::shared_ptr<const engine::Sprite> transitionSprite;
  std::shared_ptr<const engine::Sprite> originalSprite;

  void SpriteSwap(bool v);

 protected:
  void OnAwake() override;
  void Swap(bool on) override { SpriteSwap(on); }
};
