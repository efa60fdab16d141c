// The input manager under a game-sized load: about thirty screens and popups asking each
// frame whether they own input (each with three actions), and the tutorial's block and
// unblock over every live action.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/input/InputAction.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"

namespace {

class Owner : public engine::Behaviour {};

struct Screens {
  engine::Engine engine;
  HalcyInputManager* input = nullptr;
  std::vector<Owner*> owners;
  std::vector<std::unique_ptr<engine::InputAction>> actions;

  explicit Screens(int count) {
    engine::Log::SetConsoleEnabled(false);
    input = HalcyInputManager::instance();
    for (int i = 0; i < count; ++i) {
      Owner& o = engine::AddComponentTo<Owner>(
          engine::CreateObject(std::string("Screen").append(std::to_string(i))));
      owners.push_back(&o);
      input->RegisterInputScript(&o);
      for (int k = 0; k < 3; ++k) {
        auto& a = *actions.emplace_back(
            std::make_unique<engine::InputAction>(std::string("a").append(std::to_string(i * 3 + k))));
        a.AddBinding("<Keyboard>/space");
        a.Enable();
        input->RegisterInputActionReference(&o, &a);
      }
    }
    input->SetAllInputScriptActive(true);
  }
};

void BM_OwnersAskEachFrame(benchmark::State& state) {
  Screens s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int active = 0;
    for (Owner* o : s.owners) active += s.input->IsInputScriptActive(o) ? 1 : 0;
    benchmark::DoNotOptimize(active);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OwnersAskEachFrame)->Arg(30)->Arg(100);

void BM_BlockAndUnblock(benchmark::State& state) {
  Screens s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.input->BlockAllInput();
    s.input->UnblockAllInput();
  }
}
BENCHMARK(BM_BlockAndUnblock)->Arg(30);

// A whole frame with the manager's countdown, device detection and cursor upkeep.
void BM_FrameWithManager(benchmark::State& state) {
  Screens s(30);
  for (auto _ : state) {
    s.input->SetInputScriptActive(s.owners[0], true);
    s.engine.Frame();
  }
}
BENCHMARK(BM_FrameWithManager);

}  // namespace
