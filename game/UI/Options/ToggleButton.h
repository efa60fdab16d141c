#pragma once
// An on/off button with an on label, an off label and an on mark; a click flips it.
//
//   vsync->SetValueWithoutNotify(GameOption::VSync());
//   vsync->SetOnValueChangedAction([](bool on) { GameOption::set_VSync(on); });
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"

class ToggleButton : public HalcyUIBehaviour {
 public:
  engine::Ref<SimpleButton> button;
  engine::Ref<engine::Text> t_On;
  engine::Ref<engine::Text> t_Off;
  engine::Ref<engine::GameObject> obj_On;

  bool IsOn() const { return isOn; }
  // Shows the state, then tells the action.
  void SetIsOn(bool value);
  void SetValue(bool value) { SetIsOn(value); }
  // Shows the state only.
  void SetValueWithoutNotify(bool value);
  // Flips, with notification.
  void InvokeAction() { SetIsOn(!isOn); }
  void SetOnValueChangedAction(std::function<void(bool)> action) { onValueChanged = std::move(action); }

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}

 private:
  bool isOn = false;
  std::function<void(bool)> onValueChanged;
};
