// A hit effect per frame, handed back at once: reuse from the pool against a fresh
// instance (and its destruction) every time, as an unpoolable template costs. Both include
// one engine frame.
#include <benchmark/benchmark.h>

#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Log.h"
#include "game/Visual/EffectPool.h"
#include "game/Visual/PooledEffect.h"

namespace {

// Builds the effect that both templates share: a root particle system with two child systems. The
// loop flag reaches the root alone, and the children never loop. With everything else equal, the
// two benchmarks differ in how the pool treats the template and not in what it contains.
void Spark(engine::GameObject& root, bool loop) {
  auto& ps = engine::AddComponentTo<engine::ParticleSystem>(root);
  ps.randomSeed = 3;
  ps.main.loop = loop;
  ps.main.duration = 0.2f;
  ps.main.stopAction = engine::ParticleSystemStopAction::Destroy;
  ps.emission.bursts = {{0.0f, 12, 1, 0.01f, 1.0f}};
  engine::AddComponentTo<engine::ParticleSystemRenderer>(root);
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& child = engine::CreateObject("Trail", &engine::TransformOf(root));
    engine::AddComponentTo<engine::ParticleSystem>(child).main.loop = false;
    engine::AddComponentTo<engine::ParticleSystemRenderer>(child);
  }
}

// The initialiser runs the lambda during static initialisation, so both templates are registered
// before a benchmark asks for one.
const bool kRegistered = [] {
  engine::ContentRegistry::RegisterTemplate("Assets/Content/Prefabs/Bench/Spark",
                                            [](engine::GameObject& r) { Spark(r, false); });
  engine::ContentRegistry::RegisterTemplate("Assets/Content/Prefabs/Bench/Loop",
                                            [](engine::GameObject& r) { Spark(r, true); });
  return true;
}();

void BM_SpawnPooled(benchmark::State& state) {
  (void)kRegistered;
  engine::Engine engine;
  // The pool's state is static and outlives an engine. Each call of the benchmark makes a new
  // engine, so what an earlier one left behind must be dropped before the first spawn.
  EffectPool::ResetStatics();
  const auto spark = engine.assets().LoadTemplate("Assets/Content/Prefabs/Bench/Spark");
  for (auto _ : state) {
    engine::GameObject* fx = EffectPool::Spawn(spark, {1, 2, 0}, engine::Quaternion::identity);
    // Calls the stop handler directly instead of waiting out the 0.2 s duration, so the instance
    // is back in the pool before the next iteration spawns.
    engine::FindComponent<PooledEffect>(*fx)->OnParticleSystemStopped();  // its root system ended
    engine.Frame();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpawnPooled);

void BM_SpawnUnpooled(benchmark::State& state) {
  (void)kRegistered;
  engine::Engine engine;
  EffectPool::ResetStatics();
  engine::LogCapture quiet;  // the one warning about the template
  const auto loop = engine.assets().LoadTemplate("Assets/Content/Prefabs/Bench/Loop");
  for (auto _ : state) {
    // The frame that follows is timed too, so destruction work done during that frame is part of
    // the result.
    engine::Destroy(EffectPool::Spawn(loop, {1, 2, 0}, engine::Quaternion::identity));
    engine.Frame();
  }
  // One spawn per iteration, so items per second reads as effects per second and compares directly
  // with the pooled run.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpawnUnpooled);

}  // namespace
