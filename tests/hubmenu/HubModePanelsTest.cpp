// The hub's mode panels in a build of the hub alone (no stage is linked): when each panel
// shows, and an entry whose stage is missing, which must keep the player where they were.
#include <gtest/gtest.h>

#include "content/boot/BootContent.h"
#include "content/hub/HubMenuContent.h"
#include "content/hub/HubModePanelsContent.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Button.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/Managers/LoadingManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/HubMenu/UI_Mode_Benchmark_Level.h"
#include "game/UI/HubMenu/UI_Node_ModePanels.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// The tests run against a save in a temporary folder with boot and hub menu content registered, so
// looking up the benchmark scene finds nothing. They build panels by hand or through
// AddHubModePanels, run frames, press buttons in code, then read visibility, input ownership and
// the active scene. The managers, content registry and folder override are shared by the whole
// process, so the fixture sets them up before each body and its destructor resets what would leak
// into the next test. Owner is an empty behaviour that stands for the hub as a holder of input.
struct Owner : engine::Behaviour {};

struct HubModePanelsTest : CanvasFixture {
  TempFolder dir;
  HubModePanelsTest() {
    // Redirected before SaveDataManager is initialised below, so the save belongs to this test's
    // own folder.
    engine::DataFolder::SetOverride(dir.path());
    content::RegisterBootContent();  // the loading cover
    content::RegisterHubMenuContent();
    SaveDataManager::instance().Initialize();
  }
  bool Shown(const std::string& name) {
    // The true argument includes inactive objects. Without it a hidden panel would not be found
    // and would end as a failure instead of returning false. A name that matches nothing is a test
    // failure, so a misspelt panel cannot pass as hidden.
    for (auto* panel : engine::FindObjectsByType<engine::Transform>(true))
      if (panel->name() == name) return engine::ActiveSelf(panel->gameObject());
    ADD_FAILURE() << "no " << name;
    return false;
  }
  ~HubModePanelsTest() override {
    // The parameter object outlives the test, and pressing an extra stage's button leaves its
    // group id there.
    SceneParameter::instance()->ExtraStageGroupId = 0;
    engine::ContentRegistry::Clear();
    // The destructor body runs before members are destroyed, so the override is dropped while the
    // temporary folder object still exists.
    engine::DataFolder::SetOverride({});
  }
};

TEST_F(HubModePanelsTest, AModeThatCannotBeEnteredLeavesThePlayerInTheHub) {
  // Precondition: with this scene registered, the press on Start could really leave the hub.
  ASSERT_EQ(engine::ContentRegistry::FindScene(UI_Mode_Benchmark_Level::kBenchmarkScene), nullptr);
  HalcyInputManager& input = *HalcyInputManager::instance();
  Owner& hub = engine::AddComponentTo<Owner>(engine::CreateObject("Hub"));
  // The hub holds the input first, so the popup has something to take away and give back.
  input.RegisterInputScript(&hub);
  input.SetInputScriptActive(&hub, true);
  auto& panel = engine::AddComponentTo<UI_Node_ModeBenchmark>(
      engine::CreateUIObject("UI_Node_ModeBenchmark", &engine::TransformOf(*canvasObject)));
  engine::GameObject& face = Box("btn_ModeLevel", 100, 100, 200, 50, &panel.transform());
  auto& level = engine::AddComponentTo<SimpleButton>(face);
  level.button = &engine::AddComponentTo<engine::Button>(face);
  // This panel is built by hand, so its button and input owner are wired here, before the first
  // frames run.
  panel.btn_ModeLevel = &level;
  panel.inputOwner = &hub;
  engine.RunFrames(10);
  ASSERT_TRUE(input.IsInputScriptActive(&hub));
  const engine::Scene* scene = engine.scenes().GetActiveScene();

  panel.btn_ModeLevel->InvokeClickButton();
  engine.RunFrames(10);
  auto* entry = engine::FindFirstObjectByType<UI_Mode_Benchmark_Level>();
  ASSERT_NE(entry, nullptr) << "the entry popup opened";
  EXPECT_FALSE(input.IsInputScriptActive(&hub)) << "the popup has the input";

  entry->btn_Start->InvokeClickButton();
  engine.RunFrames(90);
  EXPECT_EQ(engine.scenes().GetActiveScene(), scene) << "still in the hub";
  EXPECT_EQ(engine::FindFirstObjectByType<UI_Mode_Benchmark_Level>(), nullptr) << "the popup closed";
  EXPECT_FALSE(LoadingManager::instance()->isShow()) << "the loading cover is lifted";
  EXPECT_TRUE(input.IsInputScriptActive(&hub)) << "the hub has its input back";
}

TEST_F(HubModePanelsTest, TrainingNeedsAWeaponAndEachExtraStageItsSector) {
  content::AddHubModePanels(engine::TransformOf(*canvasObject));
  engine.RunFrames(2);
  EXPECT_FALSE(Shown("UI_Node_Mode_Dummy")) << "nothing to train with yet";
  EXPECT_FALSE(Shown("UI_Node_Mode_ExtraStage_10"));

  // Bought in the hub: the panels follow at the next refresh, without a scene change.
  SaveDataManager& save = SaveDataManager::instance();
  save.SetNodeData(2000, 200001);
  save.SetNodeEnabled(2000, true);
  save.SetSectorData(20, 1);
  // Sector ids are ten times the sector number. Extra stage 20 needs sector 40, so clearing 30
  // must not open it.
  save.SetSectorData(30, 1);
  // No frame runs between this call and the checks, so the panels must change within the refresh
  // itself.
  RefreshManager::instance()->RefreshAll();
  EXPECT_TRUE(Shown("UI_Node_Mode_Dummy"));
  EXPECT_TRUE(Shown("UI_Node_Mode_ExtraStage_10")) << "sector 2 opens extra stage 1";
  EXPECT_FALSE(Shown("UI_Node_Mode_ExtraStage_20")) << "sector 4 is not cleared";
}

TEST_F(HubModePanelsTest, AClearedExtraStageIsLockedAndAnEntryIsTriedOnce) {
  SaveDataManager& save = SaveDataManager::instance();
  save.SetSectorData(20, 1);
  save.SetSectorData(40, 1);
  // Sectors 20 and 40 open both extra stages, so the two panels differ only by this clear record.
  save.SetExtraStageData(10);
  content::AddHubModePanels(engine::TransformOf(*canvasObject));
  engine.RunFrames(2);
  UI_Node_Mode_ExtraStage* cleared = nullptr;
  UI_Node_Mode_ExtraStage* open = nullptr;
  for (auto* panel : engine::FindObjectsByType<UI_Node_Mode_ExtraStage>(true)) {
    if (panel->groupId == 10) cleared = panel;
    if (panel->groupId == 20) open = panel;
  }
  // Stops the test here if either panel is absent, since both pointers are dereferenced below.
  ASSERT_TRUE(cleared && open);
  EXPECT_TRUE(engine::ActiveSelf(cleared->btn_Cleared->gameObject()));
  EXPECT_FALSE(cleared->btn_Cleared->interactable());
  EXPECT_FALSE(engine::ActiveSelf(cleared->btn_Enter->gameObject()));
  EXPECT_FALSE(engine::ActiveSelf(open->btn_Cleared->gameObject()));

  // The stage is missing here: the entry fails, and the button stays off rather than letting a
  // second press start a second entry.
  const engine::Scene* scene = engine.scenes().GetActiveScene();
  open->btn_Enter->InvokeClickButton();
  // Read before another frame runs: the press itself must store the id, here 20 from the open
  // panel's groupId.
  EXPECT_EQ(SceneParameter::instance()->ExtraStageGroupId, 20);
  EXPECT_FALSE(open->btn_Enter->interactable());
  engine.RunFrames(60);
  EXPECT_EQ(engine.scenes().GetActiveScene(), scene);
  EXPECT_FALSE(open->btn_Enter->interactable());
}

}  // namespace

#include "engine/platform/Browser.h"
#include "game/UI/HubMenu/UI_Node_DemoThanks.h"

namespace {

// The demo's thank-you button hands the store page to the browser (a headless run opens
// nothing, but the address is the one accepted).
TEST_F(HubModePanelsTest, TheDemoPanelOpensTheStorePage) {
  auto& panel = engine::AddComponentTo<UI_Node_DemoThanks>(
      engine::CreateUIObject("UI_Node_DemoThanks", &engine::TransformOf(*canvasObject)));
  engine::GameObject& face = Box("btn", 100, 100, 200, 50, &panel.transform());
  auto& button = engine::AddComponentTo<SimpleButton>(face);
  button.button = &engine::AddComponentTo<engine::Button>(face);
  panel.btn = &button;
  engine.RunFrames(2);
  button.InvokeClickButton();
  EXPECT_EQ(engine::Browser::lastAddress(), UI_Node_DemoThanks::kStorePageAddress);
  EXPECT_TRUE(engine::Browser::IsOpenableAddress(UI_Node_DemoThanks::kStorePageAddress));
}

}  // namespace
