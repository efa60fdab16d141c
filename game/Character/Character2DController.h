#pragma once
// Moves the player over the stage: the on-screen joystick on phones, else the move action
// of a keyboard or gamepad, else pointer-follow. Keeps the character inside the rectangle
// the orthographic main camera shows; the benchmark may lower its top.
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Character/Enum_Direction.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine

class Character2DController : public HalcyBehaviour {
 public:
  // Which device drives the character now (the input manager's current type).
  enum class InputType { Pointer = 0, Keyboard = 2, Gamepad = 4 };
  struct JoystickState {
    engine::Vector2 value;  // normalized
    bool pressed = false;
  };

  float moveSpeed = 5.0f;
  bool enableMovement = true;
  float mouseDeadZone = 0.5f;
  Enum_Direction HorizontalDirection = Enum_Direction::X_Positive;
  Enum_Direction VerticalDirection = Enum_Direction::Y_Positive;
  bool enableCameraBounds = true;

  InputType currentInputType = InputType::Pointer;
  // The move action's 2D value; empty when the scene binds none.
  std::function<engine::Vector2()> moveAction;
  // The enabled on-screen joystick, or nothing.
  std::function<std::optional<JoystickState>()> virtualJoystick;
  // The pointer's screen position (finger while pressed on phones, mouse on desktop), or nothing.
  std::function<std::optional<engine::Vector2>()> pointerPosition;

  engine::Vector2 inputVector;
  engine::Vector3 movementVector;
  // The object's 2D rigid body, taken (or added, with gravity scale 0) on creation: the
  // character moves by its velocity and the physics step carries it. The transform path
  // remains for a body removed later.
  engine::Ref<engine::Rigidbody2D> rb2d;

  void SetBoundsTop(float boundsTop);
  void SetMoveSpeed(float s) { moveSpeed = s; }
  void SetMovementEnabled(bool b) { enableMovement = b; }
  void SetCameraBoundsEnabled(bool b) { enableCameraBounds = b; }
  engine::Vector2 GetInputVector() const { return inputVector; }
  engine::Vector3 GetMovementVector() const { return movementVector; }
  bool BoundsInitialized() const { return boundsInitialized; }
  void GetCameraBounds(float& left, float& right, float& bottom, float& top) const;

  static void ResetStatics() { isVirtualJoystickMissingWarned = false; }

 protected:
  void OnAwake() override;
  void OnStart() override {}
  // While the run is paused the body must not drift on its last velocity.
  void OnStopUpdate() override;
  void OnUpdate(float deltaTime) override;

 private:
  bool TryJoystick();
  void Route(engine::Vector2 v);
  void PointerFollow();
  void TakeBounds();
  void Move(float deltaTime);
  void MoveBody(engine::Rigidbody2D& body, float deltaTime);
  void StopBody();

  static inline bool isVirtualJoystickMissingWarned = false;
  bool boundsInitialized = false;
  float cameraBoundsLeft = 0, cameraBoundsRight = 0, cameraBoundsBottom = 0, cameraBoundsTop = 0;
};
