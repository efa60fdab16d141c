// Steps in which nothing moved keep the pairs without searching again; each kind of change
// between such steps (a move, a move of the parent, the layer matrix, a radius, leaving) is
// still seen.
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/RectTransform.h"

using engine::Vector2;
using physicstest::Journal;
using physicstest::PhysicsTest;

namespace {

TEST_F(PhysicsTest, QuietStepsKeepThePairsAndEveryChangeBetweenThemIsSeen) {
  auto& t = Circle("T", {0, 0}, 1.0f, true);
  auto& o = Circle("O", {5, 0}, 1.0f, false);
  Step();
  EXPECT_TRUE(Take().empty());
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_TRUE(Take().empty()) << "nothing changed, nothing reported";

  MoveTo(o, {1.5f, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"T enter O", "O enter T"}));
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_TRUE(Take().empty()) << "a pair that stands is not entered again";

  // A child collider whose parent moves: its own transform is untouched.
  engine::GameObject& holder = Object("Holder", {0, 0});
  o.transform().SetParent(&engine::TransformOf(holder), true);
  Step();
  EXPECT_TRUE(Take().empty());
  engine::TransformOf(holder).SetPosition({4, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"T exit O", "O exit T"}));
  engine::TransformOf(holder).SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"T enter O", "O enter T"}));

  // The layer matrix, then a shrunken trigger.
  world().IgnoreLayerCollision(0, 0, true);
  Step();
  EXPECT_EQ(Take(), (Journal{"T exit O", "O exit T"}));
  world().IgnoreLayerCollision(0, 0, false);
  Step();
  EXPECT_EQ(Take(), (Journal{"T enter O", "O enter T"}));
  t.SetRadius(0.2f);
  Step();
  EXPECT_EQ(Take(), (Journal{"T exit O", "O exit T"}));
  t.SetRadius(1.0f);
  Step();
  EXPECT_EQ(Take(), (Journal{"T enter O", "O enter T"}));
  engine::Destroy(&o.gameObject());
  Step();
  EXPECT_EQ(Take(), (Journal{"T exit O"}));
}

// Between quiet steps nothing moves, so only the change itself can end or make the pair.
TEST_F(PhysicsTest, AStillColliderIsSeenLeavingOrChangingLayer) {
  const int drop = engine::LayerMask::NameToLayer("DropItem");
  world().IgnoreLayerCollision(0, drop);
  struct Case {
    const char* name;
    std::function<void(engine::CircleCollider2D&)> change;
    Journal expected;
  };
  const Case cases[] = {
      // The side being destroyed hears nothing, from the step after the request on.
      {"object destroyed",
       [](engine::CircleCollider2D& c) { engine::Destroy(&c.gameObject()); },
       {"T exit O"}},
      {"collider destroyed", [](engine::CircleCollider2D& c) { engine::Destroy(&c); }, {"T exit O"}},
      {"moved to an ignored layer",
       [drop](engine::CircleCollider2D& c) { engine::SetLayer(c.gameObject(), drop); },
       {"T exit O", "O exit T"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& t = Circle("T", {0, 0}, 1.0f, true);
    auto& o = Circle("O", {1.5f, 0}, 1.0f, false);
    Step();
    ASSERT_EQ(Take(), (Journal{"T enter O", "O enter T"}));
    Step();
    c.change(o);
    Step();
    EXPECT_EQ(Take(), c.expected);
    if (!o.IsPendingDestroy() && !engine::IsPendingDestroy(o.gameObject())) {
      engine::SetLayer(o.gameObject(), 0);
      Step();
      EXPECT_EQ(Take(), (Journal{"T enter O", "O enter T"})) << "and back";
    }
    engine::Destroy(&t.gameObject());
    engine::Destroy(&o.gameObject());
    engine.Frame();
    Take();
  }
}

// A collider in the world whose object becomes a UI element (its transform replaced and the
// old one freed) is read through the new transform from then on.
TEST_F(PhysicsTest, AColliderFollowsItsObjectsReplacedTransform) {
  Circle("T", {0, 0}, 1.0f, true);
  auto& o = Circle("O", {1.5f, 0}, 1.0f, false);
  Step();
  ASSERT_EQ(Take(), (Journal{"T enter O", "O enter T"}));
  engine::RectTransform& made = engine::AddRectTransform(o.gameObject());
  Step();
  EXPECT_TRUE(Take().empty()) << "it stands where it stood";
  made.SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"T exit O", "O exit T"}));
}

}  // namespace
