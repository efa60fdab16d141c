// Overlap queries, closest points, signed distances and shape read-back.
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/physics/Physics2D.h"

using engine::ContactFilter2D;
using engine::Vector2;
using physicstest::PhysicsTest;

namespace {

using Hits = std::vector<engine::Ref<engine::Collider2D>>;

// Keeps the order of the hits, so comparing the result checks the order of a query as well as its
// contents.
std::vector<std::string> Names(const Hits& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h->name());
  return out;
}

TEST_F(PhysicsTest, QueriesFindTouchingShapesAndMissSeparatedOnes) {
  // Unit circle at the origin; each query shape either touches its edge or stops 0.05 short.
  Circle("Target", {0, 0}, 1.0f, false);
  Hits hits;
  struct Case {
    const char* name;
    std::function<int(float gap)> query;
  };
  auto& w = world();
  const ContactFilter2D all = ContactFilter2D::NoFilter();
  const Case cases[] = {
      {"circle",
       [&](float gap) {
         // The radii add up to 2, so centres 2 apart just touch and centres 2.05 apart do not.
         return w.OverlapCircle({2.0f + gap, 0}, 1.0f, all, hits);
       }},
      {"box",
       [&](float gap) {
         // Half the box's width is 0.5, which puts its left side at x = 1 + gap, level with the
         // circle's edge when the gap is 0.
         return w.OverlapBox({1.5f + gap, 0}, {1.0f, 1.0f}, 0.0f, all, hits);
       }},
      {"turned box",
       [&](float gap) {
         const float half = std::sqrt(0.5f);  // a unit square on its corner
         // The half diagonal of a unit square is the root of 0.5, about 0.707, so the left corner
         // points at the circle from x = 1 + gap. An unturned box here would stop about 0.2 short
         // and miss.
         return w.OverlapBox({1.0f + half + gap, 0}, {1.0f, 1.0f}, 45.0f, all, hits);
       }},
      {"area",
       [&](float gap) {
         // The two points are opposite corners; the left side stands at x = 1 + gap and is tall
         // enough to pass the circle above and below.
         return w.OverlapArea({1.0f + gap, -3}, {4, 3}, all, hits);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.query(0.0f), 1);
    EXPECT_EQ(Names(hits), std::vector<std::string>{"Target"});
    EXPECT_EQ(c.query(0.05f), 0);
    // The list still held Target from the query before, so a miss has to empty it and not just
    // return 0.
    EXPECT_TRUE(hits.empty());
  }
}

TEST_F(PhysicsTest, QueriesFilterByLayerAndTriggerAndListEachColliderOnceInCreationOrder) {
  // Made before Enemy1 and placed to its right, so creation order differs from both name order and
  // left-to-right order.
  Circle("Enemy2", {0.4f, 0}, 0.5f, false, "EnemyBody");
  auto& first = Circle("Enemy1", {-0.4f, 0}, 0.5f, false, "EnemyBody");
  // A second shape on the same collider object must not list it twice.
  auto& extra = engine::AddComponentTo<engine::CircleCollider2D>(first.gameObject());
  extra.SetOffset({0.1f, 0});
  Circle("Shot", {0, 0.3f}, 0.2f, true, "PlayerAttack");
  Circle("Ghost", {0, 0}, 0.5f, false, "EnemyBody").SetEnabled(false);

  Hits hits;
  const std::uint32_t enemy = engine::LayerMask::GetMask({"EnemyBody"});
  world().OverlapCircle({0, 0}, 2.0f, ContactFilter2D::Layers(enemy), hits);
  // Enemy1 appears twice because its object carries two colliders, and each is an entry of its
  // own. Shot is on another layer and Ghost is disabled.
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Enemy2", "Enemy1", "Enemy1"}))
      << "one entry per collider, disabled ones absent";
  world().OverlapCircle({0, 0}, 2.0f, ContactFilter2D::NoFilter(), hits);
  // Enemy2, the two colliders of Enemy1, and Shot.
  EXPECT_EQ(hits.size(), 4u) << "triggers are included unless excluded";
  ContactFilter2D solids;
  solids.useTriggers = false;
  world().OverlapCircle({0, 0}, 2.0f, solids, hits);
  // Only the trigger, Shot, drops out of the four.
  EXPECT_EQ(hits.size(), 3u);
}

TEST_F(PhysicsTest, AColliderOverlapSkipsItselfAndSeesTheLastSyncedPose) {
  auto& area = Circle("Area", {0, 0}, 1.0f, true);
  Circle("In", {-1.5f, 0}, 0.6f, false);
  Circle("Out", {3.0f, 0}, 0.6f, false);
  Hits hits;
  // The radii add up to 1.6: In is 1.5 away and overlaps, Out is 3 away and does not. No step has
  // run yet.
  EXPECT_EQ(area.Overlap(ContactFilter2D::NoFilter(), hits), 1) << "queryable as soon as it is made";
  EXPECT_EQ(Names(hits), std::vector<std::string>{"In"});
  // A transform move reaches the world only at the next step.
  MoveTo(area, {3.0f, 0});
  area.Overlap(ContactFilter2D::NoFilter(), hits);
  // Still the old answer, because the world keeps the pose it last took over from the transform.
  EXPECT_EQ(Names(hits), std::vector<std::string>{"In"});
  Step();
  area.Overlap(ContactFilter2D::NoFilter(), hits);
  EXPECT_EQ(Names(hits), std::vector<std::string>{"Out"});
}

TEST_F(PhysicsTest, ClosestPointIsOnTheSurfaceOrThePointItselfInside) {
  auto& box = Box("Box", {0, 0}, {2, 2}, false);
  const Vector2 outside = box.ClosestPoint({5, 0});
  // The box's surface lies one contact offset outside its half width of 1, so the expected x is a
  // little more than 1.
  EXPECT_NEAR(outside.x, 1.0f + engine::PhysicsWorld2D::kDefaultContactOffset, 1e-4f);
  EXPECT_NEAR(outside.y, 0.0f, 1e-4f);
  const Vector2 inside = box.ClosestPoint({0.3f, -0.2f});
  // A point inside comes back unchanged and is not pushed out to the nearest edge.
  EXPECT_FLOAT_EQ(inside.x, 0.3f);
  EXPECT_FLOAT_EQ(inside.y, -0.2f);
}

TEST_F(PhysicsTest, SignedDistanceIsNegativeByTheOverlapDepth) {
  // Boxes carry this extra margin around their outline and circles do not, so only the box cases
  // subtract it.
  const float skin = engine::PhysicsWorld2D::kDefaultContactOffset;
  auto& probe = Circle("Probe", {0, 0}, 1.0f, true);
  struct Case {
    const char* name;
    // A factory and not a ready collider, so that each shape is created when its own case runs.
    std::function<engine::Collider2D&()> make;
    float expected;
  };
  const Case cases[] = {
      {"circles apart",
       [&]() -> engine::Collider2D& {
         // 3 between the centres, less the radii 1 and 0.5, leaves 1.5.
         return Circle("C", {3.0f, 0}, 0.5f, false);
       },
       1.5f},
      {"circles overlapping",
       [&]() -> engine::Collider2D& {
         // 1.2 less 1.5 gives -0.3: the sign tells overlap, the size tells how deep.
         return Circle("C", {1.2f, 0}, 0.5f, false);
       },
       -0.3f},
      {"box apart",
       [&]() -> engine::Collider2D& {
         return Box("B", {3.0f, 0}, {2, 2}, false);
       },
       1.0f - skin},
      {"box overlapping",
       [&]() -> engine::Collider2D& {
         return Box("B", {1.5f, 0}, {2, 2}, false);
       },
       -0.5f - skin},
      // The circle's centre inside the box: depth to the nearest edge, plus the radius.
      {"centre inside a box",
       [&]() -> engine::Collider2D& {
         // The box spans x from -0.4 to 1.6, so the probe's centre is 0.4 from the left side.
         // Moving the circle clear takes that 0.4 plus its radius of 1.
         return Box("B", {0.6f, 0}, {2, 2}, false);
       },
       -(0.4f + 1.0f) - skin},
      {"centre inside a rounded box",
       [&]() -> engine::Collider2D& {
         auto& b = Box("B", {0.6f, 0}, {2, 2}, false);
         // The edge radius takes the place of the contact offset and is not added to it: the
         // expected distance is -1.4 - 0.25 = -1.65.
         b.SetEdgeRadius(0.25f);
         return b;
       },
       -(0.4f + 1.0f) - 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Collider2D& other = c.make();
    const auto d = engine::Physics2D::Distance(probe, other);
    ASSERT_TRUE(d.isValid);
    // The tolerance is well below the contact offset of 0.01, so a result that left the margin out
    // would fail.
    EXPECT_NEAR(d.distance, c.expected, 2e-3f);
    EXPECT_EQ(d.isOverlapped(), c.expected < 0);
    EXPECT_NEAR(engine::Physics2D::Distance(other, probe).distance, c.expected, 2e-3f) << "symmetric";
    engine::Destroy(&other.gameObject());
    // Destroy is deferred; the frame carries it out, so shapes do not pile up from case to case.
    engine.Frame();
  }
  // Asks only that a collider is never reported as apart from itself, whatever else the result
  // holds.
  EXPECT_FALSE(probe.Distance(probe).distance > 0.0f);
}

TEST_F(PhysicsTest, ShapesReadBackWithKindsRadiiBakedScaleAndMatrix) {
  engine::GameObject& g = Object("Shapes", {2, 1});
  engine::TransformOf(g).SetLocalScale({2, 2, 1});
  engine::TransformOf(g).SetLocalEulerAngles({0, 0, 90});
  auto& circle = engine::AddComponentTo<engine::CircleCollider2D>(g);
  circle.SetRadius(0.5f);
  circle.SetOffset({1, 0});
  auto& capsule = engine::AddComponentTo<engine::CapsuleCollider2D>(g);
  capsule.SetSize({1, 3});
  auto& poly = engine::AddComponentTo<engine::PolygonCollider2D>(g);
  std::vector<Vector2> ring;
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
    ring.push_back({std::cos(a), std::sin(a)});
  }
  poly.SetPoints(ring);

  engine::PhysicsShapeGroup2D group;
  ASSERT_EQ(circle.GetShapes(group), 1);
  EXPECT_EQ(group.shapes[0].type, engine::PhysicsShapeType2D::Circle);
  // Radius 0.5 times the object's scale of 2.
  EXPECT_FLOAT_EQ(group.shapes[0].radius, 1.0f);
  EXPECT_FLOAT_EQ(group.vertices[0].x, 2.0f) << "offset scaled, in the collider's frame";
  // The matrix turns the frame by 90 degrees and places it at the object.
  const engine::Vector3 mapped = group.localToWorldMatrix.MultiplyPoint3x4({2, 0, 0});
  // Turned by 90 degrees, (2, 0) becomes (0, 2), and adding the object's position (2, 1) gives (2,
  // 3). The scale is already in the vertices; a matrix that applied it again would give y = 5.
  EXPECT_NEAR(mapped.x, 2.0f, 1e-5f);
  EXPECT_NEAR(mapped.y, 3.0f, 1e-5f);

  // The same group is read into again, and index 0 is now the capsule, so each read replaces the
  // one before.
  ASSERT_EQ(capsule.GetShapes(group), 1);
  EXPECT_EQ(group.shapes[0].type, engine::PhysicsShapeType2D::Capsule);
  EXPECT_EQ(group.shapes[0].vertexCount, 2);
  // Half the width of 1, scaled by 2.
  EXPECT_FLOAT_EQ(group.shapes[0].radius, 1.0f);
  EXPECT_NEAR(group.vertices[1].y - group.vertices[0].y, 4.0f, 1e-5f)
      << "ends 3 - 2 x 0.5 apart, scaled by 2";

  // A Box2D polygon holds at most 8 vertices, so 12 points need at least two pieces.
  EXPECT_GE(poly.GetShapes(group), 2) << "12 points split into Box2D-sized pieces";
  for (const auto& s : group.shapes) {
    EXPECT_EQ(s.type, engine::PhysicsShapeType2D::Polygon);
    // The margin stays the same at scale 2: unlike the radii of the circle and capsule, it is not
    // scaled.
    EXPECT_FLOAT_EQ(s.radius, engine::PhysicsWorld2D::kDefaultContactOffset);
  }
  // A point just inside the ring's edge (at world scale 2) is covered by some piece.
  Hits hits;
  world().OverlapCircle({2.0f, 1.0f - 1.9f}, 0.01f, ContactFilter2D::NoFilter(), hits);
  // One hit, however many pieces the query touches. The circle around (2, 3) and the capsule,
  // which reaches down to y = 0, both stay clear of y = -0.9.
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(PhysicsTest, SettingsTheGameReads) {
  EXPECT_FLOAT_EQ(engine::Physics2D::defaultContactOffset(), 0.01f);
  // Agrees with the queries above, where a moved transform goes unseen until a step.
  EXPECT_FALSE(engine::Physics2D::autoSyncTransforms());
  EXPECT_TRUE(engine::Physics2D::simulatesInFixedStep());
  EXPECT_FALSE(engine::Physics2D::IsInsideStep());
}

}  // namespace

namespace {

TEST_F(PhysicsTest, FlatAndZeroScaledBoxesStayAsSmallAsTheyAre) {
  // Box2D would make a 2 x 2 box of an outline it cannot hull.
  struct Case {
    const char* name;
    engine::Vector2 size;
    engine::Vector3 scale;
  };
  const Case cases[] = {
      {"zero size", {0, 0}, {1, 1, 1}},
      {"flat box", {0, 2}, {1, 1, 1}},
      {"scaled to nothing", {1, 1}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& box = Box("Box", {0, 0}, c.size, false);
    box.transform().SetLocalScale(c.scale);
    // The scale was changed after the box was made, so a step is needed before queries see it.
    Step();
    std::vector<engine::Ref<engine::Collider2D>> hits;
    // The query covers x from 0.5 to 0.7. A 2 x 2 box would reach x = 1 and be hit, and so would
    // the 1 x 1 box of the last case if its zero scale were ignored.
    EXPECT_EQ(world().OverlapCircle({0.6f, 0.0f}, 0.1f, engine::ContactFilter2D::NoFilter(), hits), 0);
    // Shrunk to a point or a line, the collider must still be found where it stands.
    EXPECT_EQ(world().OverlapCircle({0.0f, 0.0f}, 0.1f, engine::ContactFilter2D::NoFilter(), hits), 1);
    engine::Destroy(&box.gameObject());
    engine.Frame();
  }
  // A sliver whose corner points weld into one: a segment, not an abort.
  auto& sliver = engine::AddComponentTo<engine::PolygonCollider2D>(Object("Sliver", {0, 0}));
  // The last two corners are only 0.002 apart, which leaves two distinct points.
  sliver.SetPoints({{0, 0}, {1, 0}, {1, 0.002f}});
  std::vector<engine::Ref<engine::Collider2D>> hits;
  EXPECT_EQ(world().OverlapCircle({0.5f, 0.0f}, 0.01f, engine::ContactFilter2D::NoFilter(), hits), 1);
  EXPECT_EQ(world().OverlapCircle({0.5f, 0.5f}, 0.1f, engine::ContactFilter2D::NoFilter(), hits), 0);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, BrokenPositionsNeitherAbortNorPolluteQueries) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  auto& a = Circle("NaN", {nan, 0}, 0.5f, true);
  // Big enough to cover the query below if its position were quietly taken as the origin.
  auto& b = Box("Inf", {inf, -inf}, {30, 30}, true);
  Circle("Fine", {0, 0}, 0.5f, false);
  Step();
  MoveTo(a, {nan, nan});
  // One broken coordinate is enough, even beside a finite one.
  MoveTo(b, {1, inf});
  Step();
  std::vector<engine::Ref<engine::Collider2D>> hits;
  world().OverlapCircle({0, 0}, 1.0f, engine::ContactFilter2D::NoFilter(), hits);
  // Asserted, not just expected, because the next line reads the first hit.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->name(), "Fine");
}

}  // namespace

namespace {

TEST_F(PhysicsTest, AColliderFollowsItsObjectsLayerAtTheNextStep) {
  auto& c = Circle("Body", {0, 0}, 0.5f, false);
  std::vector<engine::Ref<engine::Collider2D>> hits;
  const auto enemies = engine::ContactFilter2D::Layers(engine::LayerMask::GetMask({"EnemyBody"}));
  EXPECT_EQ(world().OverlapCircle({0, 0}, 1.0f, enemies, hits), 0);
  engine::SetLayer(c.gameObject(), engine::LayerMask::NameToLayer("EnemyBody"));
  // The layer is taken over by the step, as a moved position is.
  Step();
  EXPECT_EQ(world().OverlapCircle({0, 0}, 1.0f, enemies, hits), 1);
  // Re-enabled somewhere else: found there at once, without waiting for a step.
  c.SetEnabled(false);
  MoveTo(c, {20, 0});
  c.SetEnabled(true);
  // Enabling reads the current transform, unlike a plain move, which waits for a step.
  EXPECT_EQ(world().OverlapCircle({20, 0}, 1.0f, enemies, hits), 1);
  // Nothing may be left behind at the place where it was disabled.
  EXPECT_EQ(world().OverlapCircle({0, 0}, 1.0f, enemies, hits), 0);
}

}  // namespace
