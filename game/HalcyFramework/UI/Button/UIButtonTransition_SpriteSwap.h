#pragma once
// Swaps an image's sprite on pointer events: SpriteSwap(true) shows transitionSprite,
// false the sprite the image had at creation.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

class UIButtonTransition_SpriteSwap : public HalcyUIBehaviour,
                                      public engine::IPointerEnterHandler,
                                      public engine::IPointerDownHandler,
                                      public engine::IPointerClickHandler,
                                      public engine::IPointerUpHandler,
                                      public engine::IPointerExitHandler {
 public:
  engine::Ref<engine::Image> swapTarget;
  std::shared_ptr<const engine::Sprite> transitionSprite;
  std::shared_ptr<const engine::Sprite> originalSprite;
  bool isEnterOn = true;
  bool isDownOn = false;
  bool isClickOn = false;
  bool isUpOn = false;
  bool isExitOn = false;
  bool ignoreEnterOn = false;
  bool ignoreDownOn = true;
  bool ignoreClickOn = false;
  bool ignoreUpOn = true;
  bool ignoreExitOn = false;

  void SpriteSwap(bool v);

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 protected:
  void OnAwake() override;
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnOnDisable() override { SpriteSwap(isExitOn); }
};
