// A refresh broadcast over a node scene's worth of views (cells, currency rows, panels).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "game/HalcyFramework/Services/RefreshManager.h"

namespace {

// Registers objects that each carry a counting View, then times RefreshAll over them, with one
// item counted per view.
class View : public engine::Behaviour, public IRefreshable {
 public:
  int refreshed = 0;
  void Refresh() override { ++refreshed; }
};

void BM_RefreshAll(benchmark::State& state) {
  engine::Engine engine;
  RefreshManager& registry = *RefreshManager::instance();
  // The registry comes from a shared instance, so entries from an earlier run would inflate the
  // count.
  registry.Clear();
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject& g = engine::CreateObject("View");
    engine::AddComponentTo<View>(g);
    registry.RegisterRefreshable(g);
  }
  for (auto _ : state) registry.RefreshAll();
  state.SetItemsProcessed(state.iterations() * count);
  // Empties the registry before the engine goes out of scope.
  registry.Clear();
}
BENCHMARK(BM_RefreshAll)->Arg(100)->Arg(500);

}  // namespace
