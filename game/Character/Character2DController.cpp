/*
 * Turns input into a velocity on the character's body and keeps the character inside the camera's
 * rectangle. Each OnUpdate lets one source fill movementVector (the joystick on mobile, the key or
 * gamepad action, or the pointer), and Move then applies it. The rectangle is taken once from the
 * main camera and does not follow it afterwards; SetBoundsTop can still change the upper edge. The
 * input sources are callbacks that may be unset, and each has a fallback for that.
 */
#include "game/Character/Character2DController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

void Character2DController::OnAwake() {
  rb2d = GetComponent<engine::Rigidbody2D>();
  if (!rb2d) {
    // The character always moves by a body's velocity, so physics sees every step it takes.
    engine::Rigidbody2D& body = engine::AddComponentTo<engine::Rigidbody2D>(gameObject());
    // Only a body added here has its gravity turned off; one already on the object keeps its own
    // settings.
    body.SetGravityScale(0);
    rb2d = &body;
  }
}

// A body keeps its last velocity, so without this the character would glide on after its updates
// stop.
void Character2DController::OnStopUpdate() { StopBody(); }

void Character2DController::StopBody() {
  if (engine::Rigidbody2D* body = rb2d.Get()) body->SetVelocity({});
}

void Character2DController::OnUpdate(float deltaTime) {
  // Tried again on each update until a usable orthographic camera is found.
  if (enableCameraBounds && !boundsInitialized) TakeBounds();
  if (!enableMovement) {
    movementVector = {};
    inputVector = {};
    StopBody();  // a paused or finished run leaves no drift behind
    return;
  }
  const bool keys = currentInputType == InputType::Gamepad || currentInputType == InputType::Keyboard;
  // TryJoystick runs only on mobile, and true means it has already filled movementVector, so the
  // other sources are skipped.
  if (!(engine::Platform::IsMobile() && TryJoystick())) {
    if (keys) {
      inputVector = moveAction ? moveAction() : engine::Vector2{};
      Route(inputVector);
    } else {
      PointerFollow();
    }
  }
  Move(deltaTime);
}

bool Character2DController::TryJoystick() {
  std::optional<JoystickState> stick = virtualJoystick ? virtualJoystick() : std::nullopt;
  if (!stick) {
    if (!isVirtualJoystickMissingWarned) {
      isVirtualJoystickMissingWarned = true;
      engine::Scene* scene = engine::Engine::Current().world().activeScene();
      engine::Log::Warning(
          fmt::format("[Character2DController] 모바일인데 켜진 가상 조이스틱(VirtualJoystick)이 없어 터치 "
                      "따라가기로 이동합니다 (씬 '{0}')",
                      scene ? scene->name() : std::string()));
    }
    return false;
  }
  const bool keys = currentInputType == InputType::Gamepad || currentInputType == InputType::Keyboard;
  // With keys or a gamepad selected, an untouched stick gives way to them. With other input types
  // the stick is used even when untouched, so PointerFollow does not run.
  if (keys && !stick->pressed) return false;
  inputVector = stick->value;
  Route(inputVector);
  return true;
}

// Maps the two input axes onto the configured world axes: with HorizontalDirection set to
// X_Negative, an input x of 1 becomes a movement x of -1. An axis that neither setting writes
// keeps its earlier value, and if both name the same axis the vertical one wins because it is
// applied last.
void Character2DController::Route(engine::Vector2 v) {
  auto apply = [this](Enum_Direction d, float value, bool horizontal) {
    switch (d) {
      case Enum_Direction::X_Positive: movementVector.x = value; break;
      case Enum_Direction::X_Negative: movementVector.x = -value; break;
      case Enum_Direction::Y_Positive: movementVector.y = value; break;
      case Enum_Direction::Y_Negative: movementVector.y = -value; break;
      case Enum_Direction::Z_Positive: movementVector.z = value; break;
      case Enum_Direction::Z_Negative: movementVector.z = -value; break;
      case Enum_Direction::None:
        if (horizontal) movementVector.x = 0;
        else movementVector.y = 0;
        break;
    }
  };
  apply(HorizontalDirection, v.x, true);
  apply(VerticalDirection, v.y, false);
}

void Character2DController::PointerFollow() {
  std::optional<engine::Vector2> screen = pointerPosition ? pointerPosition() : std::nullopt;
  if (!screen) {
    movementVector = {};
    inputVector = {};
    StopBody();
    return;
  }
  engine::Vector2 world{};
  if (engine::Camera* cam = engine::Camera::main()) {
    const float h = 2.0f * cam->orthographicSize();
    const float w = h * cam->aspect();
    // At least 1, because the size is a divisor below.
    const float W = static_cast<float>(std::max(1, engine::Screen::width()));
    const float H = static_cast<float>(std::max(1, engine::Screen::height()));
    const engine::Vector3 c = cam->transform().position();
    // Scales the pointer's distance from the screen centre to world units. With an orthographic
    // size of 5 and an aspect of 2 the view is 20 by 10, so on a 1000 by 500 screen the pointer at
    // (750, 250) lies 5 units right of the camera.
    world = {c.x + w * (screen->x - W / 2) / W, c.y + h * (screen->y - H / 2) / H};
  }
  const engine::Vector3 p = transform().position();
  const engine::Vector2 d{world.x - p.x, world.y - p.y};
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // The tiny second limit protects the division below when mouseDeadZone is 0. No StopBody is
  // needed here, since Move follows with a zero vector.
  if (len <= mouseDeadZone || len <= 1e-5f) {
    movementVector = {};
    inputVector = {};
    return;
  }
  // Reduced to length 1, so the speed does not depend on how far away the pointer is.
  movementVector = {d.x / len, d.y / len, 0.0f};
  inputVector = {movementVector.x, movementVector.y};
}

void Character2DController::TakeBounds() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) {
    engine::Log::Warning("Camera not found! Cannot initialize camera bounds.");
    return;
  }
  if (!cam->orthographic()) {
    engine::Log::Warning(
        "Camera is not orthographic! Camera bounds feature works only with orthographic cameras.");
    return;
  }
  const float h = 2.0f * cam->orthographicSize();
  const float w = h * cam->aspect();
  const engine::Vector3 c = cam->transform().position();
  // Half the view on each side: a size of 5 and an aspect of 2 around the origin give -10 to 10
  // across and -5 to 5 up.
  cameraBoundsLeft = c.x - w / 2;
  cameraBoundsRight = c.x + w / 2;
  cameraBoundsBottom = c.y - h / 2;
  cameraBoundsTop = c.y + h / 2;
  boundsInitialized = true;
}

// Physics applies the velocity later, so the edges are tested against the current position. A
// character at or past an edge and still pushing outwards is put on the edge and loses its speed
// on that axis only, so it can slide along the edge.
void Character2DController::MoveBody(engine::Rigidbody2D& body, float deltaTime) {
  float vx = movementVector.x * moveSpeed;
  float vy = movementVector.y * moveSpeed;
  engine::Vector3 p = transform().position();
  if (enableCameraBounds && boundsInitialized) {
    // SetBoundsTop may put the top below the bottom; the bottom then serves as both edges.
    const float top = std::max(cameraBoundsBottom, cameraBoundsTop);
    if (p.x <= cameraBoundsLeft + 0.01f && vx < 0) {
      p.x = cameraBoundsLeft;
      vx = 0;
    } else if (p.x >= cameraBoundsRight - 0.01f && vx > 0) {
      // The 0.01 margin catches a near miss: with the right edge at 10, an x of 9.995 moving right
      // is set to 10 and stopped.
      p.x = cameraBoundsRight;
      vx = 0;
    }
    if (p.y <= cameraBoundsBottom + 0.01f && vy < 0) {
      p.y = cameraBoundsBottom;
      vy = 0;
    } else if (p.y >= top - 0.01f && vy > 0) {
      p.y = top;
      vy = 0;
    }
    transform().SetPosition(p);
  }
  body.SetVelocity({vx, vy});
  // The body's velocity covers x and y only, so depth is moved through the transform and needs the
  // frame time itself.
  if (movementVector.z != 0) {
    p.z += movementVector.z * moveSpeed * deltaTime;
    transform().SetPosition(p);
  }
}

void Character2DController::Move(float deltaTime) {
  // The direct step below is used only when the body is gone.
  if (engine::Rigidbody2D* body = rb2d.Get()) {
    MoveBody(*body, deltaTime);
    return;
  }
  engine::Vector3 step = movementVector * (moveSpeed * deltaTime);
  engine::Vector3 p = transform().position();
  if (enableCameraBounds && boundsInitialized) {
    // Pressing into an edge leaves the character on it; pressing away moves it off at once.
    if ((p.x <= cameraBoundsLeft + 0.01f && step.x < 0) || (p.x >= cameraBoundsRight - 0.01f && step.x > 0))
      step.x = 0;
    if ((p.y <= cameraBoundsBottom + 0.01f && step.y < 0) || (p.y >= cameraBoundsTop - 0.01f && step.y > 0))
      step.y = 0;
    p = p + step;
    // Catches a step that would cross the edge: from 9.9, a step of 0.5 ends at 10 when that is
    // the right edge.
    p.x = std::clamp(p.x, cameraBoundsLeft, cameraBoundsRight);
    p.y = std::clamp(p.y, cameraBoundsBottom, std::max(cameraBoundsBottom, cameraBoundsTop));
  } else {
    p = p + step;
  }
  transform().SetPosition(p);
}

void Character2DController::SetBoundsTop(float boundsTop) {
  // TakeBounds overwrites this value, so a top set before the bounds are taken does not last.
  cameraBoundsTop = boundsTop;
  if (!boundsInitialized) return;
  engine::Vector3 p = transform().position();
  // std::clamp needs its low limit to be no greater than its high one, hence the max: a top of -8
  // over a bottom of -5 pins y to -5.
  const engine::Vector3 clamped{
      std::clamp(p.x, cameraBoundsLeft, cameraBoundsRight),
      std::clamp(p.y, cameraBoundsBottom, std::max(cameraBoundsBottom, cameraBoundsTop)), p.z};
  // Written only on a change, so a character already inside is not repositioned.
  if (clamped.x != p.x || clamped.y != p.y) transform().SetPosition(clamped);
}

// Hands out the stored edges without telling whether TakeBounds has succeeded yet.
void Character2DController::GetCameraBounds(float& left, float& right, float& bottom, float& top) const {
  left = cameraBoundsLeft;
  right = cameraBoundsRight;
  bottom = cameraBoundsBottom;
  top = cameraBoundsTop;
}
