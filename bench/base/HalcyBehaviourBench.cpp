// A stage of game-world behaviours: 7,000 HalcyBehaviours of which 1,000 move. The
// framework visits a behaviour only in the phases its subclass uses; the second figure is
// the same stage with every subclass also having late and physics hooks (the cost when
// every behaviour is visited in every phase).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

namespace {

constexpr int kAlive = 7000;
constexpr int kMoving = 1000;

struct Walker : HalcyBehaviour {
  engine::Vector3 velocity{1, 0.5f, 0};
  void OnStart() override {}
  void OnUpdate(float deltaTime) override {
    engine::Transform& t = transform();
    t.SetPosition(t.position() + velocity * deltaTime);
  }
};
// Scenery and waiting enemies: nothing to do per frame.
struct Idle : HalcyBehaviour {
  void OnStart() override {}
  void OnUpdate(float) override {}
};

template <class Base>
struct EveryPhase : Base {
  void OnLateUpdate(float) override {}
  void OnFixedUpdate(float) override {}
};

template <class Moving, class Still>
void RunStage(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < kAlive; ++i) {
    engine::GameObject& g = engine::CreateObject("o");
    if (i % (kAlive / kMoving) == 0) engine::AddComponentTo<Moving>(g);
    else engine::AddComponentTo<Still>(g);
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * kAlive);
}

void BM_HalcyStageFewMoving(benchmark::State& state) { RunStage<Walker, Idle>(state); }
BENCHMARK(BM_HalcyStageFewMoving)->Unit(benchmark::kMicrosecond);

void BM_HalcyStageFewMovingEveryPhase(benchmark::State& state) {
  RunStage<EveryPhase<Walker>, EveryPhase<Idle>>(state);
}
BENCHMARK(BM_HalcyStageFewMovingEveryPhase)->Unit(benchmark::kMicrosecond);

}  // namespace
