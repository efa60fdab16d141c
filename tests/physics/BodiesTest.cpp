// Bodies and the step: velocity and moves, separation of solids, children following
// their parents, stepping through engine frames while game hooks are stopped.
#include "PhysicsFixture.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/DebugDraw.h"

using engine::Vector2;
using physicstest::Journal;
using physicstest::PhysicsTest;

namespace {

// Moves bodies with velocities and target positions, then checks where they end up and which
// trigger reports arrive. Most tests advance the world by hand, 0.02 s per Step(), while one lets
// engine frames run the fixed steps. A step moves the body, writes its transform and finds the
// overlapping pairs, which probes log in the fixture's journal for Take() to compare.
TEST_F(PhysicsTest, VelocityAndMovePositionDriveBodiesAndWriteTheTransform) {
  engine::GameObject& g = Object("Player", {0, 0});
  auto& body = engine::AddComponentTo<engine::Rigidbody2D>(g);
  engine::AddComponentTo<engine::CircleCollider2D>(g).SetRadius(0.5f);
  body.SetVelocity({5, 0});
  Step();
  // 5 units a second for 0.02 s is 0.1.
  EXPECT_NEAR(engine::TransformOf(g).position().x, 0.1f, 1e-6f);
  body.MovePosition({-3, 2});
  Step();
  EXPECT_FLOAT_EQ(engine::TransformOf(g).position().x, -3.0f);
  EXPECT_FLOAT_EQ(engine::TransformOf(g).position().y, 2.0f);
  body.SetBodyType(engine::RigidbodyType2D::Static);
  Step();
  EXPECT_FLOAT_EQ(engine::TransformOf(g).position().x, -3.0f) << "static bodies stay";
}

TEST_F(PhysicsTest, ADynamicBodyIsPushedOutOfSolidsButPassesThroughTriggers) {
  engine::GameObject& g = Object("Player", {0, 0});
  auto& body = engine::AddComponentTo<engine::Rigidbody2D>(g);
  engine::AddComponentTo<engine::CircleCollider2D>(g).SetRadius(0.5f);
  Box("Wall", {1.4f, 0}, {1, 4}, false);
  Box("Zone", {-1.0f, 0}, {1, 4}, true);
  body.SetVelocity({10, 0});
  // Ten steps of 0.2 units would carry an unblocked body to x = 2, beyond the wall's centre.
  for (int i = 0; i < 10; ++i) Step();
  // Stopped at the wall's face (0.9) less its radius, within the skins.
  EXPECT_NEAR(engine::TransformOf(g).position().x, 0.4f, 0.03f);
  // The way back is measured from the actual resting place, so the skin does not disturb the tight
  // tolerance below.
  const float stopped = engine::TransformOf(g).position().x;
  body.SetVelocity({-10, 0});
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_NEAR(engine::TransformOf(g).position().x, stopped - 1.0f, 1e-4f) << "a trigger never blocks";
}

TEST_F(PhysicsTest, CollidersOnChildrenFollowTheirParentsBody) {
  engine::GameObject& player = Object("Player", {0, 0});
  auto& body = engine::AddComponentTo<engine::Rigidbody2D>(player);
  engine::GameObject& weapon = Object("Weapon", {0, 0});
  engine::TransformOf(weapon).SetParent(&engine::TransformOf(player), false);
  engine::AddComponentTo<physicstest::Probe>(weapon, journal);
  // The weapon has no body of its own, so its collider attaches to the player's.
  auto& range = engine::AddComponentTo<engine::CircleCollider2D>(weapon);
  range.SetRadius(1.0f);
  range.SetIsTrigger(true);
  Circle("Enemy", {3, 0}, 0.5f, false);
  body.SetVelocity({50, 0});  // one unit per step
  Step();
  EXPECT_EQ(Take(), Journal{}) << "two units apart still";
  // The centres are now 1 unit apart, less than the radii's sum of 1.5. After the first step they
  // were 2 apart.
  Step();
  EXPECT_EQ(Take(), (Journal{"Weapon enter Enemy", "Enemy enter Weapon"})) << "the child moved with the body";
  EXPECT_EQ(range.attachedRigidbody(), &body);
}

TEST_F(PhysicsTest, TheEngineStepsTheWorldInItsFixedStepsEvenWhileHooksAreStopped) {
  // Time must run here, because the steps come from RunFrames and not from Step().
  engine.time().timeScale = 1.0f;
  auto& t = Circle("T", {0, 0}, 1.0f, true);
  auto& o = Circle("O", {5, 0}, 1.0f, false);
  struct StepClock : engine::Component, engine::TriggerListener2D {
    // Both fields start at values the checks reject, so a report that never arrives fails the
    // test.
    double seen = -1;
    bool inside = true;
    void OnTriggerEnter2D(const engine::TriggerEvent2D&) override {
      seen = engine::Physics2D::stepTime();
      inside = engine::Physics2D::IsInsideStep();
    }
  };
  auto& clock = engine::AddComponentTo<StepClock>(t.gameObject());
  // Game code stops its own hooks, not the physics step: here the game's objects are
  // all disabled behaviours, and reports still come.
  t.GetComponent<physicstest::Probe>()->SetEnabled(false);
  MoveTo(o, {1.0f, 0});
  engine.RunFrames(3);  // 0.05 s: two fixed steps
  EXPECT_EQ(Take(), (Journal{"T enter O", "O enter T"}));
  // The pair is found in the first of the two steps, so the time is 0.02 and not 0.04.
  EXPECT_NEAR(clock.seen, 0.02, 1e-9) << "the time of the step the pair was found in";
  EXPECT_FALSE(clock.inside) << "reports are delivered after the step";
}

TEST_F(PhysicsTest, DebugDrawingOutlinesEveryCollider) {
  Circle("C", {0, 0}, 1.0f, false);
  Box("B", {3, 0}, {1, 1}, true);
  // Lines left from earlier drawing would spoil the count.
  engine::DebugDraw::Clear();
  world().DrawColliders();
  // The circle is drawn as 24 segments and the box as 4 edges, trigger or not.
  EXPECT_EQ(engine::DebugDraw::lines().size(), 24u + 4u);
}

}  // namespace
