/*
 * Feeds a character controller from the input devices by handing it callbacks to poll, instead of
 * pushing values into it. OnAwake creates the move action and registers it with the input manager,
 * OnStart enables it and installs the callbacks, and every update copies the device kind in use.
 * OnStart relies on the action made in OnAwake.
 */
#include "content/characters/PlayerMoveInput.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Platform.h"
#include "game/HalcyFramework/Input/VirtualJoystick.h"

void PlayerMoveInput::OnAwake() {
  moveAction_ = std::make_unique<engine::InputAction>("Move");
  moveAction_->AddMoveBindings();
  inputManager_ = HalcyInputManager::instance();
  if (HalcyInputManager* input = inputManager_.Get()) {
    input->RegisterInputScript(this);
    // The manager gets a handle only; this component's unique_ptr keeps ownership of the action.
    input->RegisterInputActionReference(this, engine::Ref<engine::InputAction>(moveAction_.get()));
  }
}

void PlayerMoveInput::OnStart() {
  moveAction_->Enable();
  Character2DController* c = controller.Get();
  if (!c) return;
  // Every source reads through a handle to this binding: a destroyed binding reads as idle.
  const engine::Ref<PlayerMoveInput> self(this);
  c->moveAction = [self] {
    const PlayerMoveInput* b = self.Get();
    return b ? b->moveAction_->ReadVector2() : engine::Vector2{};
  };
  // Captures nothing and looks the joystick up on each call, so one that appears, hides or goes
  // later is noticed. With none active the result is empty rather than a zero stick.
  c->virtualJoystick = []() -> std::optional<Character2DController::JoystickState> {
    const VirtualJoystick* stick = VirtualJoystick::Current();
    if (!stick || !engine::ActiveInHierarchy(stick->gameObject())) return std::nullopt;
    return Character2DController::JoystickState{stick->Value(), stick->IsPressed()};
  };
  c->pointerPosition = []() -> std::optional<engine::Vector2> {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return std::nullopt;
    const engine::InputState& in = engine->input();
    if (engine::Platform::IsMobile()) {
      // Only the first touch counts: once it has ended there is no pointer, even if a second
      // finger is still down.
      if (in.touches().empty() || in.touches().front().ended) return std::nullopt;
      return in.touches().front().position;
    }
    // No pointer until the mouse has reported a place: a run without one stands still.
    if (!in.mousePositionKnown()) return std::nullopt;
    return in.mousePosition();
  };
  // Sets the device kind at once, so the controller need not wait for the first OnUpdate.
  SyncInputType();
}

void PlayerMoveInput::OnUpdate(float /*deltaTime*/) { SyncInputType(); }

void PlayerMoveInput::SyncInputType() {
  Character2DController* c = controller.Get();
  HalcyInputManager* input = inputManager_.Get();
  if (!c || !input) return;
  switch (input->CurrentInputType()) {
    case Enum_InputType::Keyboard: c->currentInputType = Character2DController::InputType::Keyboard; break;
    case Enum_InputType::Gamepad: c->currentInputType = Character2DController::InputType::Gamepad; break;
    // Any kind other than keyboard or gamepad is treated as pointer.
    default: c->currentInputType = Character2DController::InputType::Pointer; break;
  }
}

void PlayerMoveInput::OnOnDestroy() {
  if (HalcyInputManager* input = inputManager_.Get()) input->UnregisterInputScript(this);
}
