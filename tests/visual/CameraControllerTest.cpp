// Camera shake: the replacement rule, the end frame back at the origin, the pinning,
// requests that are ignored; and the follow component's easing and bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/Visual/CameraController.h"
#include "game/Visual/CameraFollow.h"
#include "game/Visual/CameraShakeData.h"

using engine::Vector3;
using Velkor::CameraController;
using Velkor::CameraShakeData;

namespace {

// Moves the camera during Update, as any other script might.
struct Nudger : engine::Behaviour {
  // Must be set before the next frame runs, because Update uses it without a check.
  engine::Transform* camera = nullptr;
  void Update() override { camera->SetPosition(camera->position() + Vector3(5, 5, 0)); }
};

// A main camera at a known origin and a controller on a separate object. The camera is tagged and
// placed before the controller is created and the first frame runs, so the origin is the place the
// controller holds it at.
struct CameraShakeTest : ::testing::Test {
  engine::Engine engine;
  engine::Camera* camera = nullptr;
  CameraController* controller = nullptr;
  const Vector3 origin{1.0f, 2.0f, -10.0f};

  CameraShakeTest() {
    auto& cam = engine::CreateObject("Main Camera");
    engine::SetTag(cam, engine::Camera::kMainCameraTag);
    engine::TransformOf(cam).SetPosition(origin);
    camera = &engine::AddComponentTo<engine::Camera>(cam);
    controller = &engine::AddComponentTo<CameraController>(engine::CreateObject("controller"));
    engine.Frame();
  }
  // Each call makes a new object with its own shake data, so two requests never share a remaining
  // time. A lower priority number is more important.
  CameraShakeData& Shake(float duration, float intensity, int priority) {
    return engine::AddComponentTo<CameraShakeData>(engine::CreateObject("shake"), duration, intensity,
                                                   priority, CameraShakeData::DefaultCurve());
  }
  Vector3 position() const { return camera->transform().position(); }
};

// A request wins if its priority number is lower, or if it is equal and its duration is at least
// the full duration of the running shake. The time the running shake has left plays no part.
TEST_F(CameraShakeTest, ReplacementRule) {
  const struct {
    int runningPriority;
    float runningDuration;
    int priority;
    float duration;
    bool replaces;
  } cases[] = {
      {1, 0.3f, 0, 0.1f, true},   // more important
      {0, 0.3f, 1, 5.0f, false},  // less important, however long
      {0, 0.3f, 0, 0.3f, true},   // equal and as long: restarts
      {0, 0.3f, 0, 0.2f, false},  // equal and shorter, even with almost nothing left
  };
  for (const auto& c : cases) {
    controller->RequestShakeCamera(&Shake(c.runningDuration, 0.1f, c.runningPriority));
    // Frames last 1/60 s, about 0.0167, so the loop stops with more than 0.003 s but at most 0.02
    // s left: the old shake is nearly over yet still current.
    while (controller->currentShakeData() && controller->currentShakeData()->remainingTime > 0.02f)
      engine.Frame();
    ASSERT_TRUE(controller->currentShakeData());
    controller->RequestShakeCamera(&Shake(c.duration, 0.1f, c.priority));
    const auto& now = *controller->currentShakeData();
    // Only a fresh shake can have its whole duration remaining; a refused request leaves the old
    // one with at most 0.02 s, which matches no duration in the table.
    EXPECT_EQ(now.Priority == c.priority && now.remainingTime == c.duration, c.replaces)
        << c.runningPriority << "/" << c.priority << " " << c.duration;
    while (controller->currentShakeData()) engine.Frame();
  }
}

TEST_F(CameraShakeTest, HigherPriorityReplacesAndTheEndFrameIsBackAtTheOrigin) {
  controller->RequestShakeCamera(&Shake(1.0f, 0.5f, 1));
  engine.RunFrames(3);
  EXPECT_NE(position(), origin);
  CameraShakeData& urgent = Shake(0.1f, 0.2f, 0);
  // Here the request goes through the data object, which has to find the controller by itself.
  urgent.RequestShakeCamera();
  ASSERT_EQ(controller->currentShakeData()->Priority, 0);
  int frames = 0;
  while (controller->currentShakeData()) {
    engine.Frame();
    ++frames;
    const Vector3 offset = position() - origin;
    // The limit is the new shake's intensity, so nothing of the replaced shake's 0.5 may carry
    // over into its offset.
    EXPECT_LE(std::hypot(offset.x, offset.y), 0.2f + 1e-5f);
    EXPECT_EQ(offset.z, 0.0f);
  }
  EXPECT_NEAR(frames, 6, 1);  // 0.1 s at 1/60 s a frame, give or take the float sum
  EXPECT_EQ(position(), origin);

  // Idle: pinned to the origin whatever moved the camera during the frame.
  auto& nudger = engine::AddComponentTo<Nudger>(engine::CreateObject("nudger"));
  nudger.camera = &camera->transform();
  // The nudge is made in Update, so the controller has to put the camera back later in the same
  // frame for the position to hold.
  engine.RunFrames(2);
  EXPECT_EQ(position(), origin);
}

TEST_F(CameraShakeTest, RequestsThatShowNothing) {
  // At 1/60 s a frame, 0.01 s is used up by the first one, so the camera is already back when that
  // frame ends.
  controller->RequestShakeCamera(&Shake(0.01f, 1.0f, 0));  // shorter than a frame
  engine.Frame();
  EXPECT_FALSE(controller->currentShakeData());
  EXPECT_EQ(position(), origin);

  // These are turned down at once: no shake is current even before a frame runs. NaN has its own
  // entry because it compares false with everything, so a plain "duration <= 0" test would let it
  // through.
  for (float duration : {0.0f, -1.0f, std::nanf("")}) {
    controller->RequestShakeCamera(&Shake(duration, 1.0f, 0));
    EXPECT_FALSE(controller->currentShakeData()) << duration;
    engine.Frame();
    EXPECT_EQ(position(), origin);
  }
  controller->RequestShakeCamera(nullptr);
  EXPECT_FALSE(controller->currentShakeData());
}

TEST(CameraShakeNoControllerTest, RequestWithoutAControllerDoesNothing) {
  engine::Engine engine;
  engine::LogCapture log;
  auto& data = engine::AddComponentTo<CameraShakeData>(engine::CreateObject("shake"));
  EXPECT_FLOAT_EQ(data.duration, 0.1f);
  EXPECT_FLOAT_EQ(data.intensityCurve->Evaluate(0.5f), 0.5f);
  // The default curve falls smoothly from 1 to 0 as 1 - 3t² + 2t³; at t = 0.25 that is 1 - 0.1875
  // + 0.03125 = 0.84375.
  EXPECT_FLOAT_EQ(data.intensityCurve->Evaluate(0.25f), 1.0f - 3 * 0.0625f + 2 * 0.015625f);
  data.RequestShakeCamera();
  engine.Frame();
}

struct CameraFollowTest : ::testing::Test {
  engine::Engine engine;
  REZAL::CameraFollow& follow = engine::AddComponentTo<REZAL::CameraFollow>(engine::CreateObject("cam"));
  engine::Transform& target = engine::TransformOf(engine::CreateObject("player"));
};

TEST_F(CameraFollowTest, EasesByTheHeldFraction) {
  const struct {
    // The speed is the share of the remaining distance covered in a frame, held between 0 and 1:
    // 0.25 of 4 gives 1, 3 acts like 1, and -2 and NaN act like 0.
    float speed, expectedX;
  } cases[] = {{1.0f, 4.0f}, {0.0f, 0.0f}, {0.25f, 1.0f}, {3.0f, 4.0f}, {-2.0f, 0.0f}, {std::nanf(""), 0.0f}};
  for (const auto& c : cases) {
    follow.transform().SetPosition({0, 0, -10});
    target.SetPosition({4, 0, 0});
    follow.target = &target;
    follow.smoothSpeed = c.speed;
    engine.Frame();
    EXPECT_FLOAT_EQ(follow.transform().position().x, c.expectedX) << c.speed;
    // Only the plane is followed: the target is at z = 0, but the camera keeps its own depth.
    EXPECT_FLOAT_EQ(follow.transform().position().z, -10.0f) << c.speed;
  }
  follow.target = nullptr;  // no target: stays
  engine.Frame();
  EXPECT_FLOAT_EQ(follow.transform().position().x, 0.0f);
}

TEST_F(CameraFollowTest, KeepsAMovingTargetInView) {
  engine::Screen::SetSize(1280, 720);
  auto& camera = engine::AddComponentTo<engine::Camera>(follow.gameObject());
  follow.target = &target;
  // Start directly over the player's first position, so the test measures following and not
  // catching up.
  follow.transform().SetPosition({8.0f, 0.0f, -10.0f});
  // A player running a wide circle at 6 units a second.
  for (int f = 0; f < 600; ++f) {
    // 0.75 radians a second on a radius of 8 gives the 6 units a second; 600 frames are 10 s or
    // 7.5 radians, a little more than a full circle.
    const float a = static_cast<float>(f) / 60.0f * 0.75f;
    target.SetPosition({8.0f * std::cos(a), 8.0f * std::sin(a), 0});
    engine.Frame();
    const Vector3 v = camera.WorldToViewportPoint(target.position());
    // Viewport coordinates run from 0 to 1 across the screen, so these limits keep the player
    // within the middle 60 percent of each axis.
    ASSERT_GT(v.x, 0.2f) << f;
    ASSERT_LT(v.x, 0.8f) << f;
    ASSERT_GT(v.y, 0.2f) << f;
    ASSERT_LT(v.y, 0.8f) << f;
  }
  // The screen size is static and outlives this test's engine, so it is put back for the tests
  // that follow.
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
