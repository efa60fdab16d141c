// The player's input preference, pointer-follow dead zone and stage bounds; the enemy mover.
#include <cmath>

#include "content/characters/PlayerMoveInput.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/Character/Character2DController.h"
#include "game/Character/EnemyMovement.h"
#include "tests/character/CharacterFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

struct MovementTest : CharacterFixture {
  engine::Camera* camera = nullptr;
  Character2DController* controller = nullptr;

  MovementTest() {
    auto& cam = engine::CreateObject("Main Camera");
    engine::SetTag(cam, engine::Camera::kMainCameraTag);
    engine::TransformOf(cam).SetPosition({0, 0, -10});
    camera = &engine::AddComponentTo<engine::Camera>(cam);
    camera->SetOrthographicSize(5);
    controller = &engine::AddComponentTo<Character2DController>(engine::CreateObject("Mover"));
    controller->moveSpeed = 6;
  }
  ~MovementTest() override { engine::Platform::SetMobile(false); }

  // The screen point over a world point (the camera sits at the origin).
  Vector2 ScreenOf(Vector2 world) const {
    const float h = 2 * camera->orthographicSize(), w = h * camera->aspect();
    const auto W = static_cast<float>(engine::Screen::width()),
               H = static_cast<float>(engine::Screen::height());
    return {W / 2 + world.x / w * W, H / 2 + world.y / h * H};
  }
};

TEST_F(MovementTest, PointerFollowStopsInsideTheDeadZone) {
  Vector2 pointer = ScreenOf({0.4f, 0});
  controller->pointerPosition = [&pointer] { return std::optional<Vector2>(pointer); };
  engine.Frame();
  EXPECT_EQ(controller->GetMovementVector(), Vector3(0, 0, 0));
  pointer = ScreenOf({0, 3});
  engine.Frame();
  const Vector3 m = controller->GetMovementVector();
  EXPECT_NEAR(m.x, 0, 1e-5);
  EXPECT_NEAR(m.y, 1, 1e-5);
  controller->pointerPosition = nullptr;  // no pointer at all
  engine.Frame();
  EXPECT_EQ(controller->GetMovementVector(), Vector3(0, 0, 0));
}

TEST_F(MovementTest, InputSourcePreference) {
  engine::Platform::SetMobile(true);
  Character2DController::ResetStatics();
  controller->currentInputType = Character2DController::InputType::Keyboard;
  controller->moveAction = [] { return Vector2(1, 0); };
  Character2DController::JoystickState stick{{0, -0.5f}, false};
  controller->virtualJoystick = [&stick] { return std::optional(stick); };
  engine.Frame();
  EXPECT_EQ(controller->GetInputVector(), Vector2(1, 0));  // keyboard in use, stick idle
  stick.pressed = true;
  engine.Frame();
  EXPECT_EQ(controller->GetInputVector(), Vector2(0, -0.5f));  // touching the stick takes over, at its length

  engine::LogCapture log;
  controller->virtualJoystick = nullptr;  // a phone scene without a joystick
  controller->currentInputType = Character2DController::InputType::Pointer;
  controller->pointerPosition = [this] { return std::optional(ScreenOf({-3, 0})); };
  engine.RunFrames(3);
  EXPECT_LT(controller->GetMovementVector().x, -0.99f);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "가상 조이스틱"), 1);
}

TEST_F(MovementTest, BoundsHoldTheEdgeAndTheLoweredTop) {
  controller->currentInputType = Character2DController::InputType::Keyboard;
  Vector2 input{-1, 0};
  controller->moveAction = [&input] { return input; };
  engine.RunFrames(200);
  float left, right, bottom, top;
  controller->GetCameraBounds(left, right, bottom, top);
  EXPECT_FLOAT_EQ(controller->transform().position().x, left);
  input = {1, 0};
  engine.Frame();
  EXPECT_GT(controller->rb2d->velocity().x, 0.0f);  // off the edge at once: the next physics step moves it
  engine.Frame();
  EXPECT_GT(controller->transform().position().x, left);

  controller->transform().SetPosition({0, 4, 0});
  controller->SetBoundsTop(1.5f);
  EXPECT_FLOAT_EQ(controller->transform().position().y, 1.5f);

  controller->enableMovement = false;
  engine.Frame();
  EXPECT_EQ(controller->rb2d->velocity(), Vector2(0, 0));  // stopped at once
  const Vector3 before = controller->transform().position();
  engine.Frame();
  EXPECT_EQ(controller->transform().position(), before);
  EXPECT_EQ(controller->GetMovementVector(), Vector3(0, 0, 0));
}

TEST_F(MovementTest, EnemyMoverRules) {
  auto& mover = engine::AddComponentTo<EnemyMovement>(engine::CreateObject("Mover"));
  int changes = 0;
  mover.onMovementChanged = [&changes](bool) { ++changes; };
  mover.SetSpeed(-3);
  EXPECT_EQ(mover.CurrentSpeed(), 0.0f);
  mover.SetDirection({0, 0, 5});
  EXPECT_EQ(mover.CurrentDirection(), Vector3(0, 0, 0));

  mover.SetMovement(2, {3, 4, 9});
  EXPECT_NEAR(mover.CurrentDirection().x, 0.6f, 1e-6);
  mover.continuousRotationSpeed = 90;
  mover.canMove = false;
  engine.RunFrames(3);
  EXPECT_EQ(mover.transform().position(), Vector3(0, 0, 0));  // neither moves nor spins
  EXPECT_EQ(mover.transform().rotation(), engine::Quaternion::identity);
  EXPECT_FALSE(mover.IsMoving());
  mover.canMove = true;
  engine.RunFrames(60);
  EXPECT_NEAR(mover.transform().position().x, 1.2f, 0.05f);
  EXPECT_NEAR(mover.transform().position().y, 1.6f, 0.05f);
  EXPECT_TRUE(mover.IsMoving());
  mover.StopMovement();
  EXPECT_FALSE(mover.IsMoving());
  EXPECT_EQ(changes, 2);
}

}  // namespace

namespace {

// With a rigid body the character moves by its velocity; halting, pausing or meeting an edge
// leaves no velocity behind for the physics step to carry on.
TEST_F(MovementTest, RigidBodyMovesByVelocityAndStopsWhenHalted) {
  engine::GameObject& go = engine::CreateObject("BodyMover");
  auto& body = engine::AddComponentTo<engine::Rigidbody2D>(go);
  body.SetGravityScale(0);
  auto& c = engine::AddComponentTo<Character2DController>(go);
  c.moveSpeed = 6;
  c.currentInputType = Character2DController::InputType::Keyboard;
  c.moveAction = [] { return Vector2(0.5f, 0); };
  engine.Frame();
  EXPECT_NEAR(body.velocity().x, 3, 1e-5);

  c.enableMovement = false;
  engine.Frame();
  EXPECT_EQ(body.velocity(), Vector2(0, 0));

  c.enableMovement = true;
  engine.Frame();
  HalcyBehaviour::BehaviourUpdateStop = true;
  engine.Frame();
  HalcyBehaviour::BehaviourUpdateStop = false;
  EXPECT_EQ(body.velocity(), Vector2(0, 0));

  // Pressing into the right edge puts the character on it with no velocity.
  float left = 0, right = 0, bottom = 0, top = 0;
  c.GetCameraBounds(left, right, bottom, top);
  engine::TransformOf(go).SetPosition({right, 0, 0});
  engine.Frame();
  EXPECT_EQ(body.velocity(), Vector2(0, 0));
  EXPECT_FLOAT_EQ(engine::TransformOf(go).position().x, right);
}

// The real keyboard reaches the controller through the player's "Move" action, owned by the
// input manager, once the keyboard is the device in use.
TEST_F(MovementTest, MoveActionReadsTheKeyboard) {
  auto& binding = engine::AddComponentTo<PlayerMoveInput>(controller->gameObject());
  binding.controller = controller;
  HalcyInputManager::instance()->SetInputType(Enum_InputType::Keyboard);
  engine.Frame();
  ASSERT_NE(binding.moveAction(), nullptr);
  EXPECT_TRUE(HalcyInputManager::instance()->registered().size() >= 1);

  engine::InputEvent press;
  press.device = engine::InputDevice::Keyboard;
  press.kind = engine::InputEvent::Kind::Down;
  press.control = "d";
  engine.input().Inject(press);
  engine.Frame();
  EXPECT_EQ(controller->currentInputType, Character2DController::InputType::Keyboard);
  EXPECT_NEAR(controller->GetMovementVector().x, 1, 1e-5);

  engine::Destroy(&binding);
  engine.Frame();
  EXPECT_EQ(controller->moveAction(), Vector2(0, 0));  // a destroyed binding reads idle
}

}  // namespace

namespace {

// An object without a body gets one with gravity scale 0 at creation and moves by it.
TEST_F(MovementTest, AControllerWithoutABodyAddsOne) {
  auto* body = controller->GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->gravityScale(), 0.0f);
  EXPECT_EQ(controller->rb2d.Get(), body);
  controller->currentInputType = Character2DController::InputType::Keyboard;
  controller->moveAction = [] { return Vector2(0, 1); };
  engine.Frame();
  EXPECT_NEAR(body->velocity().y, 6, 1e-5);
}

}  // namespace
