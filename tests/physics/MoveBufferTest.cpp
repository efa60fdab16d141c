// The trigger pass searches again only around what changed since the last step. A scene of
// moving, joining, leaving, resizing, relayering and retyped colliders (roots and children,
// sparse and crowded layers, one body) must report exactly what a search from every trigger
// in every step reports, in the same order.
#include <random>

#include "PhysicsFixture.h"

using physicstest::Journal;
using physicstest::Probe;

namespace {

Journal RunScene(bool searchEverything) {
  engine::Engine e;
  e.time().timeScale = 0.0f;
  Journal journal;
  auto& world = engine::PhysicsWorld2D::Current();
  const int crowd = engine::LayerMask::NameToLayer("EnemyBody");
  const int shots = engine::LayerMask::NameToLayer("PlayerAttack");
  const int player = engine::LayerMask::NameToLayer("PlayerBody");
  world.IgnoreLayerCollision(crowd, crowd);
  world.IgnoreLayerCollision(shots, shots);
  std::mt19937 random(7);
  auto uniform = [&random](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  const int layers[] = {0, crowd, shots, player};

  std::vector<engine::Ref<engine::CircleCollider2D>> made;
  engine::GameObject& holder = engine::CreateObject("holder");
  auto make = [&](int n) {
    engine::GameObject& g =
        engine::CreateObject("c" + std::to_string(n), n % 7 == 0 ? &engine::TransformOf(holder) : nullptr);
    engine::TransformOf(g).SetPosition({uniform(-6, 6), uniform(-6, 6), 0});
    engine::SetLayer(g, layers[n % 4]);
    engine::AddComponentTo<Probe>(g, journal);
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
    c.SetRadius(uniform(0.2f, 1.2f));
    c.SetIsTrigger(n % 3 != 0);
    made.emplace_back(&c);
  };
  int next = 0;
  for (; next < 60; ++next) make(next);
  auto& body = engine::AddComponentTo<engine::Rigidbody2D>(holder);
  body.SetBodyType(engine::RigidbodyType2D::Kinematic);

  for (int step = 0; step < 80; ++step) {
    for (auto& ref : made) {
      engine::CircleCollider2D* c = ref.Get();
      if (!c) continue;
      const int roll = static_cast<int>(random() % 100);
      if (roll < 25) c->transform().Translate({uniform(-0.6f, 0.6f), uniform(-0.6f, 0.6f), 0});
      else if (roll < 28) c->SetEnabled(!c->enabled());
      else if (roll < 30) c->SetRadius(uniform(0.2f, 1.2f));
      else if (roll < 32) engine::SetLayer(c->gameObject(), layers[random() % 4]);
      else if (roll < 33) c->SetIsTrigger(!c->isTrigger());
      else if (roll < 34) engine::Destroy(&c->gameObject());
      else if (roll < 35) engine::SetActive(c->gameObject(), !engine::ActiveSelf(c->gameObject()));
    }
    if (step % 5 == 0) engine::TransformOf(holder).Translate({uniform(-1, 1), uniform(-1, 1), 0});
    if (step % 9 == 0) make(next++);
    // Matrix writes that change nothing still make the next pass search from every trigger.
    if (searchEverything) world.IgnoreLayerCollision(0, 0, false);
    journal.push_back("step " + std::to_string(step));
    world.Step(0.02f);
    e.Frame();  // the deferred destruction
  }
  return journal;
}

TEST(MoveBuffer, ReportsMatchASearchFromEveryTriggerInEveryStep) {
  const Journal searched = RunScene(true);
  ASSERT_GT(searched.size(), 300u);
  EXPECT_EQ(RunScene(false), searched);
}

}  // namespace
