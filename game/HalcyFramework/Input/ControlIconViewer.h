#pragma once
// Shows a control hint only for the device kinds it is meant for (a gamepad button icon
// for the keyboard and gamepad, say), checked every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/Input/Enum_InputType.h"

class ControlIconViewer : public engine::Behaviour {
 public:
  Enum_InputType inputCondition = Enum_InputType::None;
  engine::Ref<engine::GameObject> obj;

  // Whether a hint with this condition shows for the device kind: no bit of the kind
  // lies outside the condition.
  static bool Shows(Enum_InputType condition, Enum_InputType current) {
    return (current & ~condition) == Enum_InputType::None;
  }

 protected:
  void Update() override;
};
