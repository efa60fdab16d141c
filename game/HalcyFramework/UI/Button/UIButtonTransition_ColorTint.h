#pragma once
// Tints an image on hover and press, and back to its resting colour on exit, release and
// disable. Colour changes are immediate. Hover is ignored for touch; clicks change nothing.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/UI/Button/UIButtonTransition.h"

class UIButtonTransition_ColorTint : public UIButtonTransition {
 public:
  engine::Ref<engine::Image> targetGraphic;
  // The resting colour is onBase rather than the image's own colour.
  bool isUseOnBaseColor = true;
  engine::Color onBase = engine::Color::white;
  engine::Color onPointerEnter = engine::Color::white;
  engine::Color onPointerDown = engine::Color::white;
  bool isPointerDown = false;
  engine::Color originalBaseColor = engine::Color::white;
  bool hasOriginalBaseColor = false;

  UIButtonTransition_ColorTint() { ignoreClickOn = true; }

  void SetOnBaseColor(engine::Color c) { onBase = c; }
  void SetOnPointerEnterColor(engine::Color c) { onPointerEnter = c; }
  void SetOnPointerDownColor(engine::Color c) { onPointerDown = c; }

  engine::Color RestingColor() const;

 protected:
  void OnInitUIElement() override;
  void OnOnDisable() override;
  void Show(State state) override;

 private:
  void Capture();
  void Tint(engine::Color c);
};
