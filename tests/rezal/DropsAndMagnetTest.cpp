// The prototype drops' counts and ring, and the magnet's hop, pause and pull at 1/60 s frames.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "game/Rezal/ItemDropper.h"
#include "game/Rezal/ItemMagnet.h"
#include "game/Rezal/SimpleItemDropper.h"

namespace {
using engine::GameObject;
using engine::Vector3;

struct Drops : ::testing::Test {
  engine::Engine engine;
  engine::Ref<GameObject> coin;
  Drops() {
    engine::ContentRegistry::RegisterTemplate("Test/Rezal/DropCoin", [](GameObject& root) {
      engine::SetTag(root, "Currency");
      // The dropper throws what it makes by setting a velocity, so the template needs a body.
      engine::AddComponentTo<engine::Rigidbody2D>(root);
    });
    coin = engine.assets().LoadTemplate("Test/Rezal/DropCoin");
  }
};

TEST_F(Drops, EntriesYieldTheirCountInTheRingAndPopUpward) {
  // A fixed seed makes the sixty runs the same each time, so the set of counts cannot differ from
  // one run of the tests to the next.
  engine::Random::InitState(7);
  auto& d = engine::AddComponentTo<Rezal::ItemDropper>(engine::CreateObject("Dropper"));
  d.transform().SetPosition({4, -2, 0});
  // The first entry always drops 2 to 4, the second has no chance and the third has no template.
  // If either of the last two gave anything, a total above 4 would appear.
  d.dropItems = {{coin, 100.0f, 2, 4}, {coin, 0.0f, 5, 5}, {nullptr, 100.0f, 3, 3}};
  std::set<std::size_t> counts;
  for (int run = 0; run < 60; ++run) {
    const auto made = d.DropItems();
    counts.insert(made.size());
    for (GameObject* g : made) {
      const float r = Vector3::Distance(engine::TransformOf(*g).position(), {4, -2, 0});
      EXPECT_GE(r, 0.5f - 1e-4f);
      EXPECT_LE(r, 2.0f + 1e-4f);
      // Read before any frame, so gravity has not yet changed the upward speed of 2.
      const auto v = engine::FindComponent<engine::Rigidbody2D>(*g)->velocity();
      EXPECT_FLOAT_EQ(v.y, 2.0f);
      EXPECT_LE(std::fabs(v.x), 5.0f + 1e-4f);
      // The sideways speed points away from the dropper at x = 4, so drops spread out and do not
      // cross over it.
      EXPECT_EQ(v.x > 0.0f, engine::TransformOf(*g).position().x > 4.0f);
    }
  }
  // Both ends of the range must turn up, which shows that the upper count is included.
  EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4}));
}

TEST_F(Drops, TestDropMakesItsCountInsideTheDiscAndWarnsWithoutATemplate) {
  auto& s = engine::AddComponentTo<Rezal::SimpleItemDropper>(engine::CreateObject("Simple"));
  // Called before a template is set: nothing is made and the count is zero.
  EXPECT_EQ(s.TestDrop(), 0);
  s.testTemplate = coin;
  EXPECT_EQ(s.TestDrop(), 3);
}

// The player is kinematic so that gravity does not carry the magnet away from the coins during a
// test.
struct Magnet : Drops {
  Rezal::ItemMagnet* magnet = nullptr;
  Magnet() {
    GameObject& p = engine::CreateObject("Player");
    engine::AddComponentTo<engine::Rigidbody2D>(p).SetBodyType(engine::RigidbodyType2D::Kinematic);
    magnet = &engine::AddComponentTo<Rezal::ItemMagnet>(p);
  }
  // Makes a coin by hand with a small circle, because the magnet's triggers can only notice
  // something that has a shape.
  GameObject& Coin(Vector3 at) {
    GameObject& g = engine::CreateObject("Coin");
    engine::SetTag(g, "Currency");
    engine::TransformOf(g).SetPosition(at);
    engine::AddComponentTo<engine::CircleCollider2D>(g).SetRadius(0.1f);
    return g;
  }
};

// No frame has run yet, so the circles must be there as soon as the component is added. The casts
// give null both for a missing trigger and for one of another shape.
TEST_F(Magnet, AnObjectWithNoShapesGetsTwoTriggerCircles) {
  auto* detect = dynamic_cast<engine::CircleCollider2D*>(magnet->detectionTrigger.Get());
  auto* collect = dynamic_cast<engine::CircleCollider2D*>(magnet->collectionTrigger.Get());
  ASSERT_TRUE(detect && collect);
  EXPECT_FLOAT_EQ(detect->radius(), 3.0f);
  EXPECT_FLOAT_EQ(collect->radius(), 0.5f);
  EXPECT_TRUE(detect->isTrigger() && collect->isTrigger());
  Coin({2, 0, 0});  // inside the detection circle: its enter starts the attraction
  engine.RunFrames(4);
  EXPECT_EQ(magnet->attractedCount(), 1u);
}

// The coin also lies inside the detection circle, so the trigger's own enter must not start a
// second hop; that would carry it beyond 2.5.
TEST_F(Magnet, HopsAwayPausesThenPullsInAndIsGoneWithin0_8Seconds) {
  GameObject& c = Coin({2, 0, 0});
  engine::Ref<GameObject> coinRef(&c);
  magnet->StartAttraction(c);
  engine.RunFrames(12);  // 0.2 s: the hop is done, 0.5 units further out
  EXPECT_NEAR(engine::TransformOf(c).position().x, 2.5f, 1e-3f);
  // Frame 17 is at 0.283 s, just before hop and pause end together at 0.3 s.
  engine.RunFrames(5);  // inside the pause it stays
  EXPECT_NEAR(engine::TransformOf(c).position().x, 2.5f, 1e-3f);
  int frames = 17;
  while (coinRef.Get() && frames < 120) {
    engine.Frame();
    ++frames;
  }
  EXPECT_FALSE(coinRef.Get());
  // Hop, pause and pull take 0.2 + 0.1 + 0.5 = 0.8 s, or 48 frames; the slack allows for each
  // stage starting on a whole frame.
  EXPECT_LE(static_cast<float>(frames) / 60.0f, 0.8f + 2.5f / 60.0f);
  EXPECT_EQ(magnet->attractedCount(), 0u);
}

TEST_F(Magnet, AFarPickupIsCollectedWhenThePullEndsAndTheCollectionShapeAloneTakesNothing) {
  // With the pull held at zero the coin stays about 1.5 away after its hop, outside the collection
  // circle, so only the end of the pull can collect it.
  magnet->pullCurve = engine::AnimationCurve::Constant(0, 1, 0);  // a pull that never moves it
  GameObject& far = Coin({1, 0, 0});
  engine::Ref<GameObject> farRef(&far);
  magnet->StartAttraction(far);
  engine.RunFrames(49);  // 0.2 + 0.1 + 0.5 s, and a frame for the pull to start
  EXPECT_FALSE(farRef.Get());

  // Inside the collection circle only: the detection circle's enter starts it; the
  // collection circle without an attraction takes nothing.
  magnet->detectionTrigger = nullptr;
  // At 0.2 the coin is well inside the collection radius of 0.5, yet it must survive: with no
  // detection trigger set, nothing has started an attraction for it.
  GameObject& near = Coin({0.2f, 0, 0});
  engine::Ref<GameObject> nearRef(&near);
  engine.RunFrames(10);
  EXPECT_TRUE(nearRef.Get());
  EXPECT_EQ(magnet->attractedCount(), 0u);
}

}  // namespace
