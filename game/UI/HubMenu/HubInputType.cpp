#include "game/UI/HubMenu/HubInputType.h"

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"

Enum_InputType HubInputType(const HalcyInputManager& input) {
  const Enum_InputType type = input.CurrentInputType();
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine || type == Enum_InputType::Touch) return type;
  const engine::InputState& in = engine->input();
  if (in.AnyPressedThisFrame(engine::InputDevice::Keyboard)) return Enum_InputType::Keyboard;
  if (in.AnyPressedThisFrame(engine::InputDevice::Gamepad)) return Enum_InputType::Gamepad;
  return type;
}
