// One physics step of a stage-like world, through our world and through Box2D's own
// b2World: 2,000 enemy bodies, 2,000 projectile triggers and 3,000 pickup triggers, all
// moving every step, plus one circle query per projectile. Box2D runs the same bodies
// as sensor fixtures on dynamic bodies, its categories standing in for our matrix. The
// argument bits: 1 step, 2 queries, 4 only a tenth of the shapes move.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/TriggerListener2D.h"

namespace {

// Builds the same moving population in two physics worlds and times movement, stepping and circle
// queries in each. MakeMovers supplies identical starts from identical seeds, and each world
// places its bodies from them, then copies every advanced position across before it steps. Both
// count begin and end reports and query hits per iteration, so the counters show whether the two
// do comparable work. The populations are added in a fixed order that the query loops index by.
constexpr int kEnemies = 2000, kShots = 2000, kPickups = 3000;
constexpr float kHalf = 60.0f;  // the arena is 120 x 120 units
constexpr float kDt = 0.02f;

struct Mover {
  float x, y, vx, vy;
  // Wraps at the arena's edges, so density stays even over a long run. One correction is enough
  // because the fastest mover covers 10 * 0.02 = 0.2 units a step: 60.1 becomes -59.9.
  void Advance() {
    x += vx * kDt;
    y += vy * kDt;
    if (x > kHalf) x -= 2 * kHalf;
    if (x < -kHalf) x += 2 * kHalf;
    if (y > kHalf) y -= 2 * kHalf;
    if (y < -kHalf) y += 2 * kHalf;
  }
};

// The same start for both worlds: a fixed little generator, no library randomness.
std::vector<Mover> MakeMovers(int count, float speed, unsigned seed) {
  std::vector<Mover> out;
  unsigned s = seed;
  auto next = [&s] {
    s = s * 1664525u + 1013904223u;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and always
    // below 1.
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < count; ++i) {
    const float a = next() * 6.2831853f;
    // Braces evaluate left to right, so x takes its draw before y; with the angle drawn first,
    // each mover uses three draws in a fixed order. Changing that order changes every start.
    out.push_back(
        {(next() * 2 - 1) * kHalf, (next() * 2 - 1) * kHalf, std::cos(a) * speed, std::sin(a) * speed});
  }
  return out;
}

// Adds both enters and exits to one total shared by all objects. The pointer must be set before
// the first report, which add does as soon as it attaches the component.
struct Counter : engine::Component, engine::TriggerListener2D {
  long* count = nullptr;
  void OnTriggerEnter2D(const engine::TriggerEvent2D&) override { ++*count; }
  void OnTriggerExit2D(const engine::TriggerEvent2D&) override { ++*count; }
};

void OurWorld(benchmark::State& state) {
  engine::Engine e;
  const int enemyLayer = engine::LayerMask::NameToLayer("EnemyBody");
  const int shotLayer = engine::LayerMask::NameToLayer("PlayerAttack");
  const int dropLayer = engine::LayerMask::NameToLayer("DropItem");
  const int playerLayer = engine::LayerMask::NameToLayer("PlayerBody");
  auto& world = engine::PhysicsWorld2D::Current();
  // Every pair is switched off first, and the two calls after this switch on just shots with
  // enemies and drops with the player. In the other order this loop would wipe them out.
  for (int l = 0; l < engine::LayerMask::kLayerCount; ++l) world.SetLayerCollisionMask(l, 0);
  world.IgnoreLayerCollision(shotLayer, enemyLayer, false);
  world.IgnoreLayerCollision(dropLayer, playerLayer, false);

  long reports = 0;
  std::vector<Mover> movers;
  std::vector<engine::Transform*> transforms;
  // For a box the radius is half the side, so 0.15 gives a 0.3 square. Movers and transforms are
  // appended together, so one index names the same object in both.
  auto add = [&](const std::vector<Mover>& ms, int layer, bool trigger, float radius, bool box) {
    for (const Mover& m : ms) {
      engine::GameObject& g = engine::CreateObject();
      engine::SetLayer(g, layer);
      engine::TransformOf(g).SetPosition({m.x, m.y, 0});
      engine::AddComponentTo<Counter>(g).count = &reports;
      if (box) {
        auto& c = engine::AddComponentTo<engine::BoxCollider2D>(g);
        c.SetSize({radius * 2, radius * 2});
        c.SetIsTrigger(trigger);
      } else {
        auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
        c.SetRadius(radius);
        c.SetIsTrigger(trigger);
      }
      movers.push_back(m);
      transforms.push_back(&engine::TransformOf(g));
    }
  };
  // The order fixes the index ranges: enemies 0 to 1999, shots 2000 to 3999, pickups 4000 to 6999
  // and the player at 7000. The query loop depends on the shots' place.
  add(MakeMovers(kEnemies, 2.0f, 1), enemyLayer, false, 0.5f, false);
  add(MakeMovers(kShots, 10.0f, 2), shotLayer, true, 0.15f, false);
  add(MakeMovers(kPickups, 0.5f, 3), dropLayer, true, 0.15f, true);
  add(MakeMovers(1, 3.0f, 4), playerLayer, false, 0.4f, false);

  std::vector<engine::Ref<engine::Collider2D>> hits;
  const auto enemies = engine::ContactFilter2D::Layers(engine::LayerMask::Bit(enemyLayer));
  long found = 0;
  // Bit 4: only every tenth shape moves (a stage where most pickups lie still).
  const std::size_t stride = (state.range(0) & 4) ? 10 : 1;
  for (auto _ : state) {
    for (std::size_t i = 0; i < movers.size(); i += stride) {
      movers[i].Advance();
      transforms[i]->SetPosition({movers[i].x, movers[i].y, 0});
    }
    if (state.range(0) & 1) world.Step(kDt);
    if (state.range(0) & 2)
      for (int i = kEnemies; i < kEnemies + kShots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The hits vector lives outside the loop and is passed to every query, so the caller does
        // not make a new one each time.
        found += world.OverlapCircle({movers[k].x, movers[k].y}, 1.0f, enemies, hits);
      }
  }
  state.counters["reports/step"] =
      benchmark::Counter(static_cast<double>(reports) / static_cast<double>(state.iterations()));
  state.counters["hits/step"] =
      benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}

// Counts begins and ends together, to match what Counter adds up in the other world.
struct Box2DListener : b2ContactListener {
  long count = 0;
  void BeginContact(b2Contact*) override { ++count; }
  void EndContact(b2Contact*) override { ++count; }
};

// QueryAABB offers each fixture whose stored box overlaps the search box, which is wider than the
// true answer. The category test drops all but enemies, then the exact overlap test decides.
// Returning true keeps the query going; false would end it early.
struct QueryHits : b2QueryCallback {
  b2CircleShape circle;
  b2Transform xf;
  long found = 0;
  bool ReportFixture(b2Fixture* f) override {
    if ((f->GetFilterData().categoryBits & 0x0004) == 0) return true;
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) ++found;
    return true;
  }
};

void Box2DWorld(benchmark::State& state) {
  b2World world(b2Vec2(0, 0));
  Box2DListener listener;
  world.SetContactListener(&listener);
  // Categories: 1 shots, 2 drops, 4 enemies, 8 player; shots meet enemies, drops the player.
  std::vector<Mover> movers;
  std::vector<b2Body*> bodies;
  auto add = [&](const std::vector<Mover>& ms, uint16 category, uint16 mask, float radius, bool box) {
    for (const Mover& m : ms) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(m.x, m.y);
      def.fixedRotation = true;
      def.gravityScale = 0;
      def.allowSleep = false;  // bodies moved by SetTransform alone would fall asleep and stop reporting
      b2Body* b = world.CreateBody(&def);
      // Both shapes are built but only one is used. They can live on the stack because
      // CreateFixture clones the shape it is given.
      b2CircleShape circle;
      circle.m_radius = radius;
      b2PolygonShape square;
      square.SetAsBox(radius, radius);
      b2FixtureDef fd;
      fd.shape = box ? static_cast<b2Shape*>(&square) : static_cast<b2Shape*>(&circle);
      // Sensors report contacts but push nothing, so bodies stay where SetTransform puts them.
      fd.isSensor = true;
      // Box2D needs each side's mask to accept the other's category, so the pairs are set both
      // ways: shots are 1 with mask 4, enemies 4 with mask 1.
      fd.filter.categoryBits = category;
      fd.filter.maskBits = mask;
      b->CreateFixture(&fd);
      movers.push_back(m);
      bodies.push_back(b);
    }
  };
  add(MakeMovers(kEnemies, 2.0f, 1), 0x0004, 0x0001, 0.5f, false);
  add(MakeMovers(kShots, 10.0f, 2), 0x0001, 0x0004, 0.15f, false);
  add(MakeMovers(kPickups, 0.5f, 3), 0x0002, 0x0008, 0.15f, true);
  add(MakeMovers(1, 3.0f, 4), 0x0008, 0x0002, 0.4f, false);

  QueryHits query;
  query.circle.m_radius = 1.0f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < movers.size(); ++i) {
      movers[i].Advance();
      bodies[i]->SetTransform(b2Vec2(movers[i].x, movers[i].y), 0.0f);
    }
    world.Step(kDt, 8, 3);
    for (int i = kEnemies; i < kEnemies + kShots; ++i) {
      const auto k = static_cast<std::size_t>(i);
      query.xf.Set(b2Vec2(movers[k].x, movers[k].y), 0.0f);
      b2AABB box;
      // The tightest box around the query circle of radius 1; a larger radius needs larger offsets
      // here too, or hits near the rim would be missed.
      box.lowerBound = query.xf.p - b2Vec2(1, 1);
      box.upperBound = query.xf.p + b2Vec2(1, 1);
      world.QueryAABB(&query, box);
    }
  }
  state.counters["reports/step"] =
      benchmark::Counter(static_cast<double>(listener.count) / static_cast<double>(state.iterations()));
  state.counters["hits/step"] =
      benchmark::Counter(static_cast<double>(query.found) / static_cast<double>(state.iterations()));
}

}  // namespace

// Argument 3 steps and queries with everything moving, the case to set beside Box2DWorld. 1 only
// steps, 5 steps with a tenth moving, 2 only queries, and 0 times the movement alone as a
// baseline.
BENCHMARK(OurWorld)->Arg(3)->Arg(1)->Arg(5)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Box2DWorld)->Unit(benchmark::kMillisecond)->MinTime(2.0);
