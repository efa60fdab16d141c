// The frame loop over many behaviours, and handle lookups.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"

namespace {

struct Mover : engine::Behaviour {
  float x = 0;
  void Update() override { x += engine::Time::deltaTime(); }
  void FixedUpdate() override { x *= 0.999f; }
};

void BM_FrameLoop(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine::AddComponentTo<Mover>(engine::CreateObject("m"));
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000);

void BM_HandleLookup(benchmark::State& state) {
  engine::Engine engine;
  std::vector<engine::Ref<Mover>> refs;
  refs.reserve(4096);
  for (int i = 0; i < 4096; ++i) refs.emplace_back(&engine::AddComponentTo<Mover>(engine::CreateObject("m")));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(refs[i++ & 4095].Get());
  }
}
BENCHMARK(BM_HandleLookup);

void BM_CreateAndDestroy(benchmark::State& state) {
  engine::Engine engine;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) engine::Destroy(&engine::CreateObject("t"));
    engine.Frame();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndDestroy);

// A stage's objects: one moving behaviour each.
struct Walker : engine::Behaviour {
  engine::Vector3 velocity{1, 0.5f, 0};
  void Update() override {
    engine::Transform& t = transform();
    t.SetPosition(t.position() + velocity * engine::Time::deltaTime());
  }
};
// Scenery: behaviours with no per-frame hook.
struct Prop : engine::Behaviour {
  int starts = 0;
  void Start() override { ++starts; }
};

void BM_StageAllMoving(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine::AddComponentTo<Walker>(engine::CreateObject("w"));
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StageAllMoving)->Arg(7000)->Unit(benchmark::kMicrosecond);

void BM_StageFewMoving(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < 7000; ++i) {
    engine::GameObject& g = engine::CreateObject("o");
    if (i % 7 == 0) engine::AddComponentTo<Walker>(g);
    else engine::AddComponentTo<Prop>(g);
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_StageFewMoving)->Unit(benchmark::kMicrosecond);

// 1,000 spawns and 1,000 despawns a frame with 7,000 alive, oldest first.
void BM_StageSpawnDespawn(benchmark::State& state) {
  engine::Engine engine;
  std::vector<engine::Ref<engine::GameObject>> alive;
  alive.reserve(16384);
  for (int i = 0; i < 7000; ++i) {
    engine::GameObject& g = engine::CreateObject("e");
    engine::AddComponentTo<Walker>(g);
    alive.emplace_back(&g);
  }
  engine.Frame();
  std::size_t head = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      engine::Destroy(alive[head++]);
      engine::GameObject& g = engine::CreateObject("e");
      engine::AddComponentTo<Walker>(g);
      alive.emplace_back(&g);
    }
    engine.Frame();
    if (head > 8192) {
      alive.erase(alive.begin(), alive.begin() + static_cast<std::ptrdiff_t>(head));
      head = 0;
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StageSpawnDespawn)->Unit(benchmark::kMicrosecond);

}  // namespace
