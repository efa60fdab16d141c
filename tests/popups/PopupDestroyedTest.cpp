// A popup that goes with its scene without being closed (a scene change from its own
// button) still runs its close steps, once, so the pause it set is clear in whichever scene
// comes next; a popup closed before its scene goes does not run them again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"

namespace {

constexpr const char* kStage = "Assets/Content/Scenes/PopupGoneStage";
constexpr const char* kHub = "Assets/Content/Scenes/PopupGoneHub";

int g_closes = 0;
bool g_pausedAtNextStart = true;
std::string g_leaveFor;  // the scene the popup's "button" loads, "" for none

// Pauses while open; its button leaves for another scene (or the same one again).
class PausePopup : public PopupBaseBehaviour {
 public:
  void OnClose(int /*closeCode*/) override {
    ++g_closes;
    TimeScaleHelper::instance()->SetIsPaused(false);
  }

 protected:
  void OnInitUIElement() override {}
  void OnStart() override { TimeScaleHelper::instance()->SetIsPaused(true); }
  void OnUpdate(float /*deltaTime*/) override {
    if (g_leaveFor.empty()) return;
    const std::string next = g_leaveFor;
    g_leaveFor.clear();
    engine::Engine::Current().scenes().LoadScene(next);
  }
};

// What the next scene finds when it starts.
class StartProbe : public engine::Behaviour {
 protected:
  void Start() override { g_pausedAtNextStart = HalcyBehaviour::BehaviourUpdateStop; }
};

void BuildScene(bool withPopup) {
  engine::GameObject& canvas = engine::CreateUIObject("Canvas");
  engine::AddComponentTo<engine::Canvas>(canvas);
  engine::AddComponentTo<StartProbe>(engine::CreateObject("Probe"));
  if (!withPopup) return;
  engine::GameObject& popup = engine::CreateUIObject("Pause", &engine::TransformOf(canvas));
  engine::RectTransformOf(popup)->SetSizeDelta(engine::Vector2(400, 300));
  engine::AddComponentTo<PausePopup>(popup);
}

struct PopupDestroyedTest : ::testing::Test {
  static void SetUpTestSuite() {
    engine::ContentRegistry::RegisterScene(kStage, [] { BuildScene(true); });
    engine::ContentRegistry::RegisterScene(kHub, [] { BuildScene(false); });
  }
  PopupDestroyedTest() {
    g_closes = 0;
    g_leaveFor.clear();
    TimeScaleHelper::instance()->SetIsPaused(false);
  }
  ~PopupDestroyedTest() override { TimeScaleHelper::instance()->SetIsPaused(false); }
  engine::Engine engine;
};

TEST_F(PopupDestroyedTest, LeavingFromThePopupRunsItsCloseStepsOnceWhicheverSceneComesNext) {
  for (const char* next : {kHub, kStage}) {
    g_closes = 0;
    engine.scenes().LoadScene(kStage);
    engine.RunFrames(2);
    ASSERT_TRUE(HalcyBehaviour::BehaviourUpdateStop) << next;
    g_closes = 0;
    g_pausedAtNextStart = true;
    g_leaveFor = next;
    engine.RunFrames(2);
    EXPECT_EQ(g_closes, 1) << next;
    EXPECT_FALSE(g_pausedAtNextStart) << next;
    if (std::string(next) == kHub) {
      EXPECT_FALSE(HalcyBehaviour::BehaviourUpdateStop);
    }
  }
}

TEST_F(PopupDestroyedTest, APopupClosedBeforeItsSceneGoesDoesNotCloseAgain) {
  engine.scenes().LoadScene(kStage);
  engine.RunFrames(2);
  PopupManager* manager = PopupManager::instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->Top(), nullptr);
  g_closes = 0;
  manager->Top()->PopupClose(0);
  EXPECT_EQ(g_closes, 1);
  engine.scenes().LoadScene(kHub);
  engine.RunFrames(1);
  EXPECT_EQ(g_closes, 1);
  EXPECT_FALSE(HalcyBehaviour::BehaviourUpdateStop);
}

}  // namespace
