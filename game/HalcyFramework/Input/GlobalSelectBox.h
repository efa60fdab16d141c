#pragma once
// The one highlight frame laid over the control that keyboard or gamepad focus is on.
// The input manager copies it from its template under the control's
// SelectableRectTransform, fits it there and refreshes its visibility every frame: by
// default it shows only while the player uses the keyboard or a gamepad.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Input/Enum_InputType.h"

class GlobalSelectBox : public HalcyBehaviour {
 public:
  // The colour frames take when they are created (existing frames keep theirs).
  static engine::Color selectableColor;
  static void SetSelectableColor(engine::Color color) { selectableColor = color; }

  engine::Ref<engine::Image> img;
  engine::Ref<engine::RectTransform> rectTransform;
  // Hidden for the mouse and touch.
  bool IsGamePadOnly = true;

  engine::Rect rect() const;

  // Covers the SelectableRectTransform of the parent; nothing without one.
  void AutoSizeFit();
  // Shows or hides the frame for the input manager's current device kind.
  void RefreshInputState();

  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}

 protected:
  void Awake() override;

 private:
  Enum_InputType previousInputType = Enum_InputType::None;
};
