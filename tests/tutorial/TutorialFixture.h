#pragma once
// A headless hub for the tutorial tests: a fresh save in a folder of its own, the input
// manager, the real frame and page templates, a tutorial queue, and tutorial rows that stand
// in for the table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/hub/HubTutorialContent.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/SceneQueries.h"
#include "engine/platform/DataFolder.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Tutorial/TutorialCheckManager.h"
#include "game/Tutorial/TutorialRows.h"
#include "game/Tutorial/UI_Tutorial_Frame.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/TempFolder.h"

struct TutorialFixture : CanvasFixture {
  static constexpr const char* kPage1 = "Assets/Content/Prefabs/UI/Tutorial/Tutorial_module_01";
  static constexpr const char* kPage2 = "Assets/Content/Prefabs/UI/Tutorial/Tutorial_module_02";
  static constexpr const char* kPage3 = "Assets/Content/Prefabs/UI/Tutorial/Tutorial_module_03";

  TempFolder dir;
  HalcyInputManager* input = nullptr;

  TutorialFixture() : CanvasFixture(true) {
    engine::DataFolder::SetOverride(dir.path());
    content::RegisterHubTutorialContent();
    SaveDataManager::instance().Initialize();
    input = HalcyInputManager::instance();
  }
  ~TutorialFixture() override {
    TutorialRows::SetForTest(std::nullopt);
    engine::ContentRegistry::Clear();
    engine::DataFolder::SetOverride({});
  }

  // One tutorial row; a blank template makes a map-focus tutorial.
  static DataTable_Tutorial Row(std::int32_t group, std::int32_t id, std::int32_t page, const char* templ,
                                float openDelay = 0.8f) {
    DataTable_Tutorial row;
    row.GroupID = group;
    row.ID = id;
    row.page = page;
    row.Move_Delay = 0.3f;
    row.Open_Delay = openDelay;
    if (templ) row.templates = std::string(templ);
    row.transform_scale = 1;
    return row;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  // Frames until the condition holds (at most `limit`); the number run.
  template <class F>
  int FramesUntil(F condition, int limit = 600) {
    int n = 0;
    while (!condition() && n < limit) {
      engine.Frame();
      ++n;
    }
    return n;
  }
  static UI_Tutorial_Frame* OpenFrame() {
    auto all = engine::FindObjectsByType<UI_Tutorial_Frame>();
    return all.empty() ? nullptr : all.front();
  }
  bool Blocked() const { return input->IsInputBlocked(); }
  static bool Completed(std::int32_t group) { return SaveDataManager::instance().IsTutorialCompleted(group); }
};
