// The prototype enemies' numbers at fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Rezal/ItemDropper.h"
#include "game/Rezal/MalwareBehaviour.h"
#include "game/Rezal/MonsterStateComponent.h"
#include "game/Rezal/RansomBehaviour.h"
#include "game/Rezal/Scarecrow.h"
#include "game/Rezal/SpybotBehaviour.h"
#include "game/Rezal/TrojanBehaviour.h"
#include "game/Rezal/WormBehaviour.h"

namespace {
using engine::GameObject;
using engine::Vector3;

// The test player: counts what it is dealt.
struct Target : engine::Behaviour, Rezal::IDamageable {
  float taken = 0.0f;
  int hits = 0;
  // The player never reports itself dead, so the enemies keep a valid target however much it has
  // taken.
  bool IsDead() const override { return false; }
  engine::Transform& DamageTransform() const override { return transform(); }
  GameObject& DamageObject() const override { return gameObject(); }
  // Keeping the sum and the number of hits apart lets a test tell one blow of 50 from several
  // smaller ones.
  void TakeDamage(float d) override {
    taken += d;
    ++hits;
  }
  void ApplyKnockback(Vector3 /*f*/) override {}
  void SetStun(bool /*s*/) override {}
};

// The player is left at the origin with a circle of radius 0.5, so an enemy's x or y in these
// tests is also its distance from the player.
struct PrototypeEnemies : ::testing::Test {
  engine::Engine engine;
  Target* player = nullptr;

  PrototypeEnemies() {
    GameObject& p = engine::CreateObject("Player");
    engine::SetTag(p, "Player");
    engine::AddComponentTo<engine::CircleCollider2D>(p).SetRadius(0.5f);
    player = &engine::AddComponentTo<Target>(p);
  }
  // The sprite goes on a child, not on the enemy itself, and the position is set before the caller
  // adds the behaviour, which therefore starts in place.
  static GameObject& At(const char* name, Vector3 at) {
    GameObject& g = engine::CreateObject(name);
    engine::TransformOf(g).SetPosition(at);
    engine::AddComponentTo<engine::SpriteRenderer>(engine::CreateObject("Look", &engine::TransformOf(g)));
    return g;
  }
  // Frames until the predicate holds (at most limit); the count of frames run.
  template <class F>
  int RunUntil(F done, int limit) {
    // The predicate is tested after each frame, never before the first, so the smallest result is
    // 1. Running out gives -1, which the callers' timing checks then reject.
    for (int i = 1; i <= limit; ++i) {
      engine.Frame();
      if (done()) return i;
    }
    return -1;
  }
};

TEST_F(PrototypeEnemies, MalwareFuseBlinksFasterAndBurstsEvenWhenKilledDuringIt) {
  GameObject& g = At("Malware", {1.5f, 0, 0});
  GameObject& range = engine::CreateObject("Range", &engine::TransformOf(g));
  auto& blast = engine::AddComponentTo<engine::CircleCollider2D>(range);
  // At this starting radius the blast could not reach: the player's edge is 1.5 - 0.5 = 1.0 away.
  // A hit therefore shows that the circle has grown.
  blast.SetRadius(0.5f);
  blast.SetIsTrigger(true);
  auto& m = engine::AddComponentTo<Rezal::MalwareBehaviour>(g);
  // With no movement and a scale pinned to 1, the distance stays 1.5 and the child circle is not
  // resized by the body.
  m.moveSpeed = 0.0f;
  m.minScale = m.maxScale = 1.0f;
  m.explosionRange = &engine::TransformOf(range);
  engine::ContentRegistry::RegisterTemplate("Test/Rezal/Coin",
                                            [](GameObject& root) { engine::SetTag(root, "Currency"); });
  engine::AddComponentTo<Rezal::ItemDropper>(g).dropItems.push_back(
      {engine.assets().LoadTemplate("Test/Rezal/Coin")});
  // The reference turns null when the object is destroyed, while m is a plain reference that must
  // not be touched after that.
  engine::Ref<GameObject> handle(&g);

  engine.Frame();
  ASSERT_TRUE(m.isExploding());
  // The first blink comes when the shrinking interval meets the timer: t = 0.5 - 0.4 t / 3.
  const int first = RunUntil([&] { return m.blinkCount() == 1; }, 60);
  // One is added for the frame run before the count began. Solving the equation gives t = 0.5 / (1
  // + 0.4 / 3) = 0.441 s.
  EXPECT_NEAR(static_cast<float>(first + 1) / 60.0f, 0.441f, 0.03f);
  EXPECT_NEAR(m.lastBlinkInterval(), 0.441f, 0.03f);
  // Killed while the fuse burns: it neither dies nor drops early.
  engine.RunFrames(30);
  m.TakeDamage(1000.0f);
  EXPECT_FALSE(m.IsDead());
  const int rest = RunUntil([&] { return !handle.Get(); }, 240);
  // Adds up every frame since the start: the opening one, those up to the first blink, the 30
  // before the blow and the rest. The blow must neither shorten nor lengthen the 3 s fuse.
  const float burstAt = static_cast<float>(1 + first + 30 + rest) / 60.0f;
  EXPECT_NEAR(burstAt, 3.0f, 2.0f / 60.0f);
  EXPECT_FLOAT_EQ(player->taken, 50.0f);  // the blast grew to radius 2, the player stands at 1.5
  EXPECT_EQ(player->hits, 1);
  // Gives a late drop one more frame to show up. The coin has just a tag, so the search goes
  // through transforms.
  engine.Frame();
  for (auto* t : engine::FindObjectsByType<engine::Transform>())
    EXPECT_NE(t->tag(), "Currency") << "a burst drops nothing";
}

TEST_F(PrototypeEnemies, MalwareBlinksShortenTowardTheFastInterval) {
  GameObject& g = At("Malware", {1.0f, 0, 0});
  auto& m = engine::AddComponentTo<Rezal::MalwareBehaviour>(g);
  m.moveSpeed = 0.0f;
  engine::Ref<GameObject> handle(&g);
  // Starts above the longest interval of 0.5 s, so the first blink passes the comparison too.
  float last = 1.0f;
  int blinks = 0;
  while (handle.Get()) {
    engine.Frame();
    // The handle is asked again because the frame just run may have destroyed the object, and m
    // would then dangle.
    if (handle.Get() && m.blinkCount() != blinks) {
      blinks = m.blinkCount();
      EXPECT_LT(m.lastBlinkInterval(), last);
      last = m.lastBlinkInterval();
    }
  }
  // An interval shrinking from 0.5 to 0.1 s over 3 s leaves room for about 7.5 x ln 5 = 12 blinks.
  EXPECT_GT(blinks, 8);
  EXPECT_LT(last, 0.15f);
  EXPECT_FLOAT_EQ(player->taken, 0.0f);  // no blast shape: it bursts and hurts nobody
}

TEST_F(PrototypeEnemies, RansomKeepsItsDistanceAndDrainsFourTimesASecond) {
  auto& r = engine::AddComponentTo<Rezal::RansomBehaviour>(At("Ransom", {5.0f, 0, 0}));
  // The cases fit dist - 5 clamped to 5 either way: 2.5 gives -2.5, while 30 would give 25 and is
  // held at 5. A negative speed means moving away.
  const struct {
    float dist, speed;
  } cases[] = {{5, 0}, {2.5f, -2.5f}, {0, -5}, {7.5f, 2.5f}, {10, 5}, {30, 5}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(r.TargetSpeed(c.dist), c.speed) << c.dist;

  // Without the noise the path is exact, which the position check below depends on.
  r.motion.noiseAmplitude = 0.0f;
  engine.RunFrames(60);
  EXPECT_TRUE(r.isLatched());
  // One second holds four drains of 2 each, 8 in total.
  EXPECT_FLOAT_EQ(player->taken, 4 * 2.0f);
  EXPECT_NEAR(r.transform().position().x, 5.0f, 1e-4f);  // at the distance: target speed 0
}

TEST_F(PrototypeEnemies, RansomInsideItsDistanceBacksAway) {
  auto& r = engine::AddComponentTo<Rezal::RansomBehaviour>(At("Ransom", {2.0f, 0, 0}));
  r.motion.noiseAmplitude = 0.0f;
  engine.Frame();
  EXPECT_FLOAT_EQ(r.currentSpeed(), -10.0f / 60.0f);  // one frame of acceleration 10 toward -3
  engine.RunFrames(30);
  // The player is at the origin, so backing away shows as a growing x.
  EXPECT_GT(r.transform().position().x, 2.0f);
}

TEST_F(PrototypeEnemies, SpybotHoldsItsBandAndFiresTwiceASecond) {
  engine::ContentRegistry::RegisterTemplate(
      "Test/Rezal/Shot", [](GameObject& root) { engine::AddComponentTo<engine::Rigidbody2D>(root); });
  auto& s = engine::AddComponentTo<Rezal::SpybotBehaviour>(At("Spybot", {10.2f, 0, 0}));
  // The band is 10 give or take about half a unit: inside it the target speed is 0, outside it
  // jumps straight to 5 or -5 with no ramp. The start at 10.2 is inside, so the spybot stays put
  // while it fires.
  const struct {
    float dist, speed;
  } cases[] = {{11, 5}, {10.6f, 5}, {10.4f, 0}, {10, 0}, {9.6f, 0}, {9.4f, -5}, {2, -5}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(s.TargetSpeed(c.dist), c.speed) << c.dist;

  s.motion.noiseAmplitude = 0.0f;
  s.projectileTemplate = engine.assets().LoadTemplate("Test/Rezal/Shot");
  engine.RunFrames(120);
  EXPECT_TRUE(s.isAttacking());
  // 120 frames are 2 s, at two shots a second.
  EXPECT_EQ(s.shotsFired(), 4);
  EXPECT_FLOAT_EQ(s.currentSpeed(), 0.0f);
}

TEST_F(PrototypeEnemies, TrojanSplitsIntoThreeSmallerCopiesThatNeverSplit) {
  engine::ContentRegistry::RegisterTemplate("Test/Rezal/Trojan", [](GameObject& root) {
    engine::AddComponentTo<engine::SpriteRenderer>(engine::CreateObject("Look", &engine::TransformOf(root)));
    engine::AddComponentTo<Rezal::TrojanBehaviour>(root);
  });
  const auto prototype = engine.assets().LoadTemplate("Test/Rezal/Trojan");
  GameObject* made = engine::Instantiate(prototype, Vector3(3, 3, 0), engine::Quaternion::identity);
  auto& t = *engine::FindComponent<Rezal::TrojanBehaviour>(*made);
  // The copies are made from this template, so it has to be set before the trojan dies.
  t.selfTemplate = prototype;
  t.baseMoveSpeed = 0.0f;
  engine.Frame();
  // Taken while the parent is still alive, as the base for the copies' sizes.
  const float parentScale = t.transform().localScale().x;
  t.TakeDamage(1000.0f);
  EXPECT_TRUE(t.IsDead());
  engine.Frame();

  std::vector<Rezal::TrojanBehaviour*> copies;
  // The dead parent is still in the scene for a second and has to be left out of the count.
  for (auto* c : engine::FindObjectsByType<Rezal::TrojanBehaviour>())
    if (c != &t) copies.push_back(c);
  ASSERT_EQ(copies.size(), 3u);
  for (auto* c : copies) {
    EXPECT_FALSE(c->canSplit);
    EXPECT_FLOAT_EQ(c->currentHealth, 60.0f);
    // The copies get 0.6 of the parent's numbers: 6 is 0.6 of the 10 that a full trojan deals per
    // hit in the touch test.
    EXPECT_FLOAT_EQ(c->damageToPlayer, 6.0f);
    // Zero was set on the parent instance, not on the template, so the copies take their speed
    // from the parent.
    EXPECT_FLOAT_EQ(c->moveSpeed, 0.0f);
    // Dividing by the 0.6 leaves the random part of the size, which lies between 0.8 and 1.2.
    const float k = c->transform().localScale().x / (parentScale * 0.6f);
    EXPECT_GE(k, 0.8f - 1e-4f);
    EXPECT_LE(k, 1.2f + 1e-4f);
  }
  copies.front()->TakeDamage(1000.0f);
  engine.RunFrames(70);  // the parent and the killed copy go 1 s after dying
  // Parent plus three copies make four; two are gone, leaving two. A copy that split again would
  // push the number up.
  EXPECT_EQ(engine::FindObjectsByType<Rezal::TrojanBehaviour>().size(), 2u);
}

TEST_F(PrototypeEnemies, TrojanTouchingThePlayerHurtsAtOnceThenEveryInterval) {
  GameObject& g = At("Trojan", {0.2f, 0, 0});
  // Two circles of radius 0.5 with centres 0.2 apart overlap from the start, and at speed 0 the
  // contact lasts through the test.
  engine::AddComponentTo<engine::CircleCollider2D>(g).SetRadius(0.5f);
  auto& t = engine::AddComponentTo<Rezal::TrojanBehaviour>(g);
  t.canSplit = false;
  t.baseMoveSpeed = 0.0f;
  engine.RunFrames(3);  // the first physics step comes in the second frame
  EXPECT_EQ(player->hits, 1);
  // 63 frames in all, or 1.05 s, is still inside the 1.5 s interval; the next 40 bring it to about
  // 1.7 s.
  engine.RunFrames(60);
  EXPECT_EQ(player->hits, 1);
  engine.RunFrames(40);  // past 1.5 s
  EXPECT_EQ(player->hits, 2);
  EXPECT_FLOAT_EQ(player->taken, 20.0f);
}

TEST_F(PrototypeEnemies, WormSurgeStopsAt1_6SecondsWaitsOneAndSurgesAgain) {
  auto& w = engine::AddComponentTo<Rezal::WormBehaviour>(At("Worm", {0, 6, 0}));
  engine.Frame();
  EXPECT_EQ(w.surgeCount(), 1);
  // The first frame already slows the surge: 1/60 s out of a 2 s span takes 1/120 off the speed of
  // 5.
  EXPECT_NEAR(w.currentSpeed, 5.0f * (1.0f - 1.0f / 120.0f), 1e-4f);
  const int stop = RunUntil([&] { return w.isWaitingForReset; }, 200);
  EXPECT_NEAR(static_cast<float>(stop + 1) / 60.0f, 1.6f, 1.5f / 60.0f);

  // Knocked back while it waits: it drifts, but no surge comes before the wait ends.
  const Vector3 before = w.transform().position();
  w.ApplyKnockback({3, 0, 0});
  const int again = RunUntil([&] { return w.surgeCount() == 2; }, 200);
  EXPECT_NEAR(static_cast<float>(again) / 60.0f, 1.0f, 1.5f / 60.0f);
  // The worm starts straight above the player, so its own surges run along y and a shift in x
  // comes from the knockback.
  EXPECT_GT(w.transform().position().x - before.x, 0.3f);
  // The new surge begins at full speed in the frame that counts it, before any slowing.
  EXPECT_FLOAT_EQ(w.currentSpeed, 5.0f);
}

TEST_F(PrototypeEnemies, ScarecrowFlashesButNeverDiesAndStatsMirrorIntoTheState) {
  auto& s = engine::AddComponentTo<Rezal::Scarecrow>(At("Scarecrow", {0, 0, 0}));
  engine.Frame();
  for (int i = 0; i < 5; ++i) s.TakeDamage(1e9f);
  EXPECT_FALSE(s.IsDead());
  EXPECT_EQ(s.GetComponentInChildren<engine::SpriteRenderer>()->color(), engine::Color(1, 0, 0, 1));
  // 40 frames are two thirds of a second, long enough for the red flash to end.
  engine.RunFrames(40);
  EXPECT_EQ(s.GetComponentInChildren<engine::SpriteRenderer>()->color(), engine::Color::white);

  auto& w = engine::AddComponentTo<Rezal::WormBehaviour>(At("Worm", {0, 5, 0}));
  w.SetStats(300.0f, 7.0f);
  w.ApplyStrengthening(1.5f, 9.0f);
  EXPECT_FLOAT_EQ(w.maxHealth, 450.0f);
  w.TakeDamage(50.0f);
  // Strengthening raises the current health along with the maximum: 300 x 1.5 = 450, less 50
  // leaves 400, and the state component must show the same.
  EXPECT_FLOAT_EQ(w.GetComponent<Rezal::MonsterStateComponent>()->currentHealth, 400.0f);
}

}  // namespace
