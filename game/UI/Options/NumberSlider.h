#pragma once
// A slider with a formatted value text, an optional integer range that a 0..1 slider value
// maps onto, and a gamepad edit mode entered from its edit button.
//
//   fps->SetIsClampValue(false);  fps->SetMinValue(30);  fps->SetMaxValue(120);
//   fps->SetOnValueChangedAction([](float v) { Apply(v); });
//   fps->InvokeAction(+10);  // a keyboard step, kept in range, with notification
#include <functional>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

enum class NumberSliderType : int { Int = 0, Float = 1, Int_Percent = 2, Float_Percent = 3 };

class NumberSlider : public HalcyUIBehaviour {
 public:
  NumberSliderType type = NumberSliderType::Int;
  engine::Ref<engine::Text> t_Value;
  engine::Ref<engine::Slider> slider;
  int clampMaxValue = 100;
  int clampMinValue = 0;
  engine::Ref<engine::Button> btn_GamePadInput;
  engine::Ref<engine::InputAction> navigateAction;
  engine::Ref<engine::InputAction> cancelAction;
  engine::Ref<engine::InputAction> confirmAction;
  bool isClampValue = true;
  bool isGamePadInputMode = false;

  void SetIsClampValue(bool value) { isClampValue = value; }
  void SetClampMaxValue(int value) { clampMaxValue = value; }
  void SetClampMinValue(int value) { clampMinValue = value; }
  void SetMaxValue(float value);
  void SetMinValue(float value);
  // The integer the value stands for (rounded half to even).
  int GetClampValue(float value) const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Value() const;
  // Value + addValue, kept within the slider's range, with notification.
  void InvokeAction(float addValue);
  void SetOnValueChangedAction(std::function<void(float)> action) { onValueChanged = std::move(action); }
  bool IsDigitalInput() const;
  void UpdateValueText(float value, bool isNotify);
  // The value text for `value` as this slider writes it.
  std::string FormatValue(float value) const;

  // The input owner the edit mode took input from and gives it back to; none leaves the
  // owner that was active before the mode started.
  engine::Ref<engine::Component> returnInputOwner;

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnLateUpdate(float deltaTime) override;
  void OnInitUIElement() override {}
  void OnOnDestroy() override;

 private:
  void EnterGamePadInputMode();
  void LeaveGamePadInputMode();

  std::function<void(float)> onValueChanged;
  engine::Ref<engine::Component> previousOwner_;
  engine::Connection sliderConnection_;
  engine::Connection editConnection_;
};
