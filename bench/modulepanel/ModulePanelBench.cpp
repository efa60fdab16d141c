// The module panel with 500 modules in the inventory: opening it (the first frame builds the
// whole grid) and a frame of scrolling it, which must reuse the buttons it built.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "content/modules/ModulePanelContent.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/ModulePanel/UI_Module_Panel.h"

namespace {

// Measures the module panel while it opens, scrolls and sits idle, against a save filled with
// generated modules. PanelBench prepares the engine, a private data folder, the content and the
// save, in that order, and its Open call makes the popup and runs one frame. The scroll and idle
// cases call Open before timing starts, while the opening case times it and keeps the teardown
// out.
constexpr int kModules = 500;

struct PanelBench {
  engine::Engine engine;
  std::filesystem::path folder;
  PanelBench() {
    engine::Log::SetConsoleEnabled(false);
    // The random suffix keeps runs at the same time from sharing a folder.
    folder = std::filesystem::temp_directory_path() / ("halcy_module_bench_" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    // Set before the save manager is initialised, so the benchmark's save is directed to the
    // temporary folder.
    engine::DataFolder::SetOverride(folder);
    engine::Screen::SetSize(1280, 720);
    engine::AddComponentTo<engine::EventSystem>(engine::CreateObject("EventSystem"));
    content::RegisterModulePanelContent();
    SaveDataManager& save = SaveDataManager::instance();
    save.Initialize();
    const int groups[] = {150, 160, 170, 240, 250, 370, 430, 460, 480};
    for (int i = 0; i < kModules; ++i) {
      auto m = std::make_shared<Save_Module>();
      m->havedId = 1000 + i;
      // Nine groups and five data ids share no factor, so the pairs repeat only after 45 modules:
      // 0 gives 150 with 10, and 45 gives it again.
      m->groupId = groups[i % 9];
      m->dataId = 10 * (1 + i % 5);
      // The day stays between 1 and 28, which is valid in January, and repeats, so many modules
      // share a time.
      m->acquiredTime = engine::DateTime(2026, 1, 1 + i % 28);
      save.Module().push_back(m);
    }
    save.SaveModuleData();
  }
  ~PanelBench() {
    engine::DataFolder::SetOverride({});
    std::error_code ignored;
    // The error_code form reports a failed delete without throwing, which matters inside a
    // destructor.
    std::filesystem::remove_all(folder, ignored);
  }
  UI_Module_Panel* Open() {
    auto* panel = PopupManager::instance()->InstantiatePopup<UI_Module_Panel>(UI_Module_Panel::kAddress);
    engine.Frame(1.0f / 60);
    return panel;
  }
};

void BM_OpenModulePanel500(benchmark::State& state) {
  PanelBench bench;
  for (auto _ : state) {
    UI_Module_Panel* panel = bench.Open();
    // Checking the result, destroying the popup and running the frame after it are untimed, so
    // every pass times just one opening.
    state.PauseTiming();
    if (!panel || panel->ui_module_inventory->ui_module_equip_buttons.size() != kModules)
      state.SkipWithError("the panel did not list every module");
    engine::Destroy(&panel->gameObject());
    bench.engine.Frame(1.0f / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenModulePanel500)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ScrollModulePanel500(benchmark::State& state) {
  PanelBench bench;
  UI_Module_Panel* panel = bench.Open();
  engine::ScrollRect* scroll = panel ? panel->ui_module_inventory->scroll_Inventory.Get() : nullptr;
  if (!scroll) {
    state.SkipWithError("no panel");
    return;
  }
  engine::RectTransform* content = scroll->content();
  // Remembered only for comparison after the loop; a different first child would show that the
  // grid was rebuilt or reordered.
  const engine::Transform* first = content->GetChild(0);
  float position = 1;
  for (auto _ : state) {
    // Steps from 1 down by a hundredth and jumps back to 1 once it reaches zero or below, so a
    // full sweep takes about a hundred frames and then repeats.
    position = position <= 0 ? 1 : position - 0.01f;
    scroll->SetVerticalNormalizedPosition(position);
    bench.engine.Frame(1.0f / 60);
  }
  // Scrolling moves the same buttons: none made, none lost.
  state.counters["buttons"] = static_cast<double>(content->childCount());
  state.counters["same_first_button"] = content->GetChild(0) == first ? 1 : 0;
}
BENCHMARK(BM_ScrollModulePanel500)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The same open panel left alone: what a frame costs without any scrolling.
void BM_IdleModulePanel500(benchmark::State& state) {
  PanelBench bench;
  if (!bench.Open()) {
    state.SkipWithError("no panel");
    return;
  }
  for (auto _ : state) bench.engine.Frame(1.0f / 60);
}
BENCHMARK(BM_IdleModulePanel500)->Unit(benchmark::kMicrosecond);

}  // namespace
