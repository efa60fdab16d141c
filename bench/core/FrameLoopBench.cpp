// The frame loop over many behaviours, and handle lookups.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct Mover : engine::Behaviour {
  float x = 0;
  void Update() override { x += engine::Time::deltaTime(); }
  void FixedUpdate() override { x *= 0.999f; }
};

void BM_FrameLoop(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("m").AddComponent<Mover>();
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000);

void BM_HandleLookup(benchmark::State& state) {
  engine::Engine engine;
  std::vector<engine::Ref<Mover>> refs;
  for (int i = 0; i < 4096; ++i) refs.emplace_back(&engine::GameObject::Create("m").AddComponent<Mover>());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(refs[i++ & 4095].Get());
  }
}
BENCHMARK(BM_HandleLookup);

void BM_CreateAndDestroy(benchmark::State& state) {
  engine::Engine engine;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) engine::Destroy(&engine::GameObject::Create("t"));
    engine.Frame();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndDestroy);

}  // namespace
