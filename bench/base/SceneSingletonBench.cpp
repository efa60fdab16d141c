// Reading a scene singleton the scene does not hold, as the enemies of a stage without
// its managers do every frame and on every hit: a scene of 3,000 objects, console quiet.
// The second figure reads after something was added since the last miss.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Base/ExistSceneSingleton.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

namespace {

constexpr int kObjects = 3000;

class AbsentManager : public ExistSceneSingleton<AbsentManager> {};
struct Idle : HalcyBehaviour {
  void OnStart() override {}
  void OnUpdate(float) override {}
};

void FillScene() {
  engine::Log::SetConsoleEnabled(false);
  for (int i = 0; i < kObjects; ++i) engine::AddComponentTo<Idle>(engine::CreateObject("o"));
}

void BM_AbsentSingletonRead(benchmark::State& state) {
  engine::Engine engine;
  FillScene();
  for (auto _ : state) benchmark::DoNotOptimize(AbsentManager::instance());
  engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_AbsentSingletonRead);

void BM_AbsentSingletonReadAfterAnAddition(benchmark::State& state) {
  engine::Engine engine;
  FillScene();
  engine::GameObject& toggled = engine::CreateObject("toggled");
  for (auto _ : state) {
    engine::SetActive(toggled, !engine::ActiveSelf(toggled));
    benchmark::DoNotOptimize(AbsentManager::instance());
  }
  engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_AbsentSingletonReadAfterAnAddition);

}  // namespace
