// The pairs a trigger reports are exactly the colliders its shapes overlap as
// Collider2D::Overlap finds them (Box2D's shape test on the stored shapes), whatever the
// trigger pass keeps packed beside them: circles with offsets, turned and scaled objects,
// boxes among them, moved onto and just past touching distance and across cell borders.
#include <map>
#include <random>
#include <set>

#include "PhysicsFixture.h"

namespace {

// The other objects this object is paired with now, kept from its enter and exit reports.
struct Partners : engine::Behaviour, engine::TriggerListener2D {
  std::set<std::string> now;
  void OnTriggerEnter2D(const engine::TriggerEvent2D& e) override {
    now.insert(engine::NameOf(*e.otherObject()));
  }
  void OnTriggerExit2D(const engine::TriggerEvent2D& e) override {
    now.erase(e.otherObject() ? engine::NameOf(*e.otherObject()) : std::string("gone"));
  }
};

TEST(PairsMatchOverlap, ReportedPairsAreTheShapesThatTouch) {
  engine::Engine e;
  e.time().timeScale = 0.0f;
  auto& world = engine::PhysicsWorld2D::Current();
  std::mt19937 random(11);
  auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };

  struct Made {
    engine::Collider2D* collider;
    Partners* partners;
    float reach;  // the radius a circle reaches from its object's position
  };
  std::vector<Made> made;
  for (int n = 0; n < 48; ++n) {
    engine::GameObject& g = engine::CreateObject("c" + std::to_string(n));
    engine::TransformOf(g).SetPosition({uniform(-3, 3), uniform(-3, 3), 0});
    auto& partners = engine::AddComponentTo<Partners>(g);
    engine::Collider2D* c = nullptr;
    float reach = 0.0f;
    if (n % 6 == 5) {
      auto& box = engine::AddComponentTo<engine::BoxCollider2D>(g);
      box.SetSize({uniform(0.2f, 1.0f), uniform(0.2f, 1.0f)});
      c = &box;
    } else {
      auto& circle = engine::AddComponentTo<engine::CircleCollider2D>(g);
      circle.SetRadius(uniform(0.1f, 0.6f));
      if (n % 4 == 1) circle.SetOffset({uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f)});
      else if (n % 7 != 3) reach = circle.radius();  // centred and unscaled: placed by its object
      c = &circle;
    }
    if (n % 3 != 0) c->SetIsTrigger(true);
    if (n % 5 == 2) engine::TransformOf(g).SetLocalEulerAngles({0, 0, uniform(0, 360)});
    if (n % 7 == 3) engine::TransformOf(g).SetLocalScale({1.5f, 1.5f, 1});
    made.push_back({c, &partners, reach});
  }

  std::vector<engine::Ref<engine::Collider2D>> hits;
  int touchingPlaced = 0;
  for (int step = 0; step < 60; ++step) {
    for (std::size_t i = 0; i < made.size(); ++i) {
      engine::Transform& t = made[i].collider->transform();
      const int roll = static_cast<int>(random() % 10);
      if (roll < 4) {
        t.Translate({uniform(-0.4f, 0.4f), uniform(-0.4f, 0.4f), 0});
      } else if (roll < 6 && made[i].reach > 0) {
        // Onto touching distance of another plain circle, or a hair beyond it.
        const Made& other = made[random() % made.size()];
        if (other.reach == 0 || &other == &made[i]) continue;
        const engine::Vector3 p = other.collider->transform().position();
        const float d = made[i].reach + other.reach + (random() % 2 ? 0.0f : 1e-5f);
        t.SetPosition({p.x + d, p.y, 0});
        ++touchingPlaced;
      }
    }
    world.Step(0.02f);
    for (const Made& m : made) {
      if (!m.collider->isTrigger()) continue;
      m.collider->Overlap(engine::ContactFilter2D::NoFilter(), hits);
      for (const auto& hit : hits) {
        SCOPED_TRACE("step " + std::to_string(step) + ": " + m.collider->name() + " with " + hit->name());
        EXPECT_TRUE(m.partners->now.count(hit->name()));
      }
      // Every partner it reports is found by the overlap test, from either side.
      for (const std::string& name : m.partners->now) {
        bool found = false;
        for (const auto& hit : hits) found = found || hit->name() == name;
        if (!found) {
          for (const Made& o : made)
            if (o.collider->name() == name && o.collider->isTrigger()) {
              o.collider->Overlap(engine::ContactFilter2D::NoFilter(), hits);
              for (const auto& hit : hits) found = found || hit->name() == m.collider->name();
            }
        }
        EXPECT_TRUE(found) << "step " << step << ": " << m.collider->name() << " reports " << name;
      }
    }
  }
  EXPECT_GT(touchingPlaced, 100);
}

}  // namespace
