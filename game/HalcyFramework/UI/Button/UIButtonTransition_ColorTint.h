#pragma once
// Tints an image on hover and press, and back to its resting colour on exit, release and
// disable. Colour changes are immediate. Hover is ignored for touch.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

class UIButtonTransition_ColorTint : public HalcyUIBehaviour,
                                     public engine::IPointerEnterHandler,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerClickHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::IPointerExitHandler {
 public:
  engine::Ref<engine::Image> targetGraphic;
  // The resting colour is onBase rather than the image's own colour.
  bool isUseOnBaseColor = true;
  engine::Color onBase = engine::Color::white;
  engine::Color onPointerEnter = engine::Color::white;
  engine::Color onPointerDown = engine::Color::white;
  bool isPointerEnter = false;
  bool isPointerDown = false;
  engine::Color originalBaseColor = engine::Color::white;
  bool hasOriginalBaseColor = false;

  void SetOnBaseColor(engine::Color c) { onBase = c; }
  void SetOnPointerEnterColor(engine::Color c) { onPointerEnter = c; }
  void SetOnPointerDownColor(engine::Color c) { onPointerDown = c; }

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& /*e*/) override {}
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  engine::Color RestingColor() const;

 protected:
  void OnInitUIElement() override;
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnOnDisable() override;

 private:
  void Capture();
  void Tint(engine::Color c);
};
