// The camera shaker's replacement rules and decay, and the boss animator's wave and sequence.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/Rezal/BossAnimator.h"
#include "game/Rezal/CameraShaker.h"
#include "game/Rezal/WormBehaviour.h"

namespace {
using engine::GameObject;
using engine::Vector3;

// The camera rests at (1, 2, -10), away from the origin, so a shaker that put it back to zero
// would be noticed.
struct Shaker : ::testing::Test {
  engine::Engine engine;
  engine::Camera* camera = nullptr;
  Rezal::CameraShaker* shaker = nullptr;

  Shaker() {
    GameObject& c = engine::CreateObject("Camera");
    engine::TransformOf(c).SetPosition({1, 2, -10});
    camera = &engine::AddComponentTo<engine::Camera>(c);
    shaker = &engine::AddComponentTo<Rezal::CameraShaker>(engine::CreateObject("Shaker"));
    shaker->gameCamera = camera;
    // This frame lets the shaker take the camera's resting place, so the camera has to be
    // positioned and assigned before it.
    engine.Frame();
  }
  // Distance from the resting place in the plane. It also checks on each call that a shake leaves
  // the depth alone; EXPECT is used because ASSERT cannot return from a function with a result.
  float Offset() const {
    const Vector3 p = camera->transform().position();
    EXPECT_EQ(p.z, -10.0f);
    return std::hypot(p.x - 1.0f, p.y - 2.0f);
  }
};

TEST_F(Shaker, APriorityShakeIsReplacedOnlyByAnotherPriorityShake) {
  struct Step {
    float duration, intensity;
    bool priority;
    float expectedIntensity;  // of the current shake after the request
  };
  // A weaker or shorter ordinary request replaces an ordinary shake; nothing ordinary
  // replaces a priority one, even when it has run out without being replaced.
  const Step steps[] = {{1.0f, 0.5f, false, 0.5f}, {0.1f, 0.1f, false, 0.1f}, {1.0f, 0.3f, true, 0.3f},
                        {2.0f, 0.9f, false, 0.3f}, {0.0f, 0.2f, true, 0.2f},  {1.0f, 0.9f, false, 0.2f},
                        {1.0f, 0.4f, true, 0.4f}};
  // No frame runs between requests, so each step meets exactly the shake the one before left. The
  // zero-length priority shake in the fifth step still turns away the sixth: the rule looks at the
  // priority mark, not at the time left.
  for (const Step& s : steps) {
    shaker->RequestShake(s.duration, s.intensity, s.priority);
    ASSERT_TRUE(shaker->currentShake().has_value());
    EXPECT_FLOAT_EQ(shaker->currentShake()->Intensity, s.expectedIntensity);
  }
}

// Half a second is 30 frames. The loop stops at 29 so that the shake still exists when its
// remaining time is read, and two more frames carry it past the end.
TEST_F(Shaker, AShakeStaysWithinItsCurveAndPutsTheCameraBackWhenItEnds) {
  shaker->RequestShake(0.5f, 0.4f, false, engine::AnimationCurve::Linear(0, 1, 1, 0));
  float early = 0.0f;
  for (int frame = 1; frame <= 29; ++frame) {
    engine.Frame();
    const float left = shaker->currentShake()->RemainingTime;
    // The offset may be anything up to the curve's value: with 0.25 s left the limit is 0.4 x 0.5
    // = 0.2.
    EXPECT_LE(Offset(), 0.4f * (left / 0.5f) + 1e-4f) << "frame " << frame;
    // The upper limit alone would also pass for a camera that never moves, so the largest early
    // offset is kept and must be above zero.
    if (frame <= 10) early = std::max(early, Offset());
  }
  EXPECT_GT(early, 0.0f);
  engine.RunFrames(2);
  EXPECT_FALSE(shaker->currentShake().has_value());
  // Exact equality is meant: the camera is set back to its resting place, so no small remainder
  // may build up over many shakes.
  EXPECT_EQ(Offset(), 0.0f);
}

TEST_F(Shaker, AZeroLengthShakeNeverMovesTheCameraAndACameraMovedElsewhereIsHeldInPlace) {
  // With no duration there is no share of time left to put into the curve, so even an intensity of
  // 5 must give no offset.
  shaker->RequestShake(0.0f, 5.0f, true);
  engine.RunFrames(3);
  EXPECT_EQ(Offset(), 0.0f);
  // With no shake moving it, the camera returns to (1, 2) within one frame. Code that wants to
  // move this camera for good has to reckon with the shaker holding it.
  camera->transform().SetPosition({4, 4, -10});
  engine.Frame();
  EXPECT_EQ(Offset(), 0.0f);
}

TEST_F(Shaker, ASecondShakerRemovesItselfAndWithoutACameraRequestsOnlyWarn) {
  engine::LogCapture log;
  auto& second = engine::AddComponentTo<Rezal::CameraShaker>(engine::CreateObject("Shaker2"));
  // Taken before the frame because the component reference dangles once the second shaker has
  // removed its object; the Ref then reads as null.
  engine::Ref<GameObject> secondObject(&second.gameObject());
  engine.Frame();
  EXPECT_EQ(secondObject.Get(), nullptr);
  EXPECT_EQ(Rezal::CameraShaker::Instance(), shaker);
  shaker->gameCamera = nullptr;
  shaker->RequestShake(1.0f, 1.0f, false);
  EXPECT_FALSE(shaker->currentShake().has_value());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[CameraShaker]"));
}

// The worm is handed no shaker, so it has to find the current one itself. The damage is far above
// what it needs to die in one hit, and the request is there as soon as TakeDamage returns.
TEST_F(Shaker, AWormsDeathRequestsItsSmallShake) {
  auto& worm = engine::AddComponentTo<Rezal::WormBehaviour>(engine::CreateObject("Worm"));
  engine.Frame();
  worm.TakeDamage(1000.0f);
  ASSERT_TRUE(shaker->currentShake().has_value());
  EXPECT_FLOAT_EQ(shaker->currentShake()->Intensity, 0.2f / 100.0f);
  EXPECT_FLOAT_EQ(shaker->currentShake()->InitialDuration, 0.15f);
  EXPECT_FALSE(shaker->currentShake()->IsPriority);
}

// Each segment's x equals its index, and the order in bodySegments decides the index that the
// ripple uses for its phase.
struct Boss : ::testing::Test {
  engine::Engine engine;
  Rezal::BossAnimator* boss = nullptr;
  std::vector<engine::Transform*> segments;

  Boss() {
    GameObject& g = engine::CreateObject("Boss");
    engine::TransformOf(g).SetPosition({0, 1, 0});
    engine::AddComponentTo<engine::Rigidbody2D>(g).SetBodyType(engine::RigidbodyType2D::Kinematic);
    boss = &engine::AddComponentTo<Rezal::BossAnimator>(g);
    for (int i = 0; i < 3; ++i) {
      GameObject& s = engine::CreateObject("Segment", &engine::TransformOf(g));
      engine::TransformOf(s).SetLocalPosition({static_cast<float>(i), 0, 0});
      segments.push_back(&engine::TransformOf(s));
      boss->bodySegments.emplace_back(&engine::TransformOf(s));
    }
  }
};

// A moment well after the start is used so that the sine is not near zero. At t = 0.617 s segment
// 2 stands at 0.1 x sin(1.85 + 0.8), about 0.047, while its x stays as placed.
TEST_F(Boss, SegmentIRipplesAlongYBy0_1TimesSin3tPlus0_4i) {
  engine.RunFrames(37);
  const auto t = static_cast<float>(engine::Time::time());
  for (int i = 0; i < 3; ++i) {
    const Vector3 p = segments[static_cast<std::size_t>(i)]->localPosition();
    EXPECT_FLOAT_EQ(p.x, static_cast<float>(i));
    EXPECT_NEAR(p.y, 0.1f * std::sin(3.0f * t + 0.4f * static_cast<float>(i)), 1e-5f);
  }
}

TEST_F(Boss, TheKeyReplaysTheSequenceFromTheStartingPoseAndPushesAfterTheMoveDelay) {
  boss->moveDelay = 0.5f;
  boss->shakeDelay = 0.25f;
  auto* body = boss->GetComponent<engine::Rigidbody2D>();
  // The starting pose is taken by this first frame, before the boss is moved to (3, 3); the replay
  // must return to (0, 1) and not to where the key found it.
  engine.Frame();
  boss->transform().SetPosition({3, 3, 0});
  engine.input().Inject({engine::InputDevice::Keyboard, engine::InputEvent::Kind::Down, "space"});
  engine.Frame();
  engine.input().Inject({engine::InputDevice::Keyboard, engine::InputEvent::Kind::Up, "space"});
  EXPECT_EQ(boss->transform().position().x, 0.0f);
  EXPECT_EQ(boss->transform().position().y, 1.0f);
  // The two runs lie either side of the 0.5 s delay: at 25 frames the body must still be at rest,
  // at 33 it must have its push.
  engine.RunFrames(25);  // 0.42 s
  EXPECT_EQ(body->velocity().x, 0.0f);
  engine.RunFrames(8);  // 0.55 s
  EXPECT_FLOAT_EQ(body->velocity().x, 5.0f);
  EXPECT_GT(boss->transform().position().x, 0.0f);
}

}  // namespace
