// The demo scene driven by the mouse: both popups open stacked, cancel hands the focus
// back, OK and a late background click close, and the hold button closes its popup only
// once held long enough.
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "content/popups/PopupDemoScene.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/SceneManager.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"

namespace popuptest {
namespace {

struct PopupDemoSceneTest : ::testing::Test {
  Engine engine;
  PopupDemoSceneTest() {
    Platform::SimulateDesktop();
    Screen::SetSize(1280, 720);
    content::RegisterPopupDemoScene();
    EXPECT_TRUE(engine.scenes().LoadScene(content::kPopupDemoScene));
  }
  ~PopupDemoSceneTest() override { ContentRegistry::Clear(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60);
  }
  void Mouse(InputEvent::Kind kind, float x, float y) {
    engine.input().Inject({InputDevice::Mouse, InputEvent::Kind::Move, "position", x, y});
    if (kind != InputEvent::Kind::Move) engine.input().Inject({InputDevice::Mouse, kind, "left"});
    Step();
  }
  void Click(float x, float y) {
    Mouse(InputEvent::Kind::Move, x, y);
    Mouse(InputEvent::Kind::Down, x, y);
    Mouse(InputEvent::Kind::Up, x, y);
  }
  static std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const auto& p : PopupManager::instance()->ManagedPopupList)
      names.push_back(p->name() + (p->isFocus ? "*" : ""));
    return names;
  }
};

TEST_F(PopupDemoSceneTest, CancelOkBackgroundAndHoldWalkTheStackDown) {
  Step(80);
  ASSERT_EQ((std::vector<std::string>{"Notice", "Confirm*"}), Stack());

  Click(765, 200);  // CANCEL on the confirmation
  EXPECT_EQ((std::vector<std::string>{"Notice*"}), Stack());

  Click(810, 350);  // OK on the notice
  EXPECT_TRUE(Stack().empty());

  Click(310, 450);  // OPEN NOTICE
  ASSERT_EQ((std::vector<std::string>{"Notice*"}), Stack());
  Click(100, 650);  // the background, too soon after the veil came up
  EXPECT_EQ((std::vector<std::string>{"Notice*"}), Stack());
  Step(30);
  Click(100, 650);  // the background, after half a second
  EXPECT_TRUE(Stack().empty());

  Click(310, 375);  // OPEN CONFIRM
  ASSERT_EQ((std::vector<std::string>{"Confirm*"}), Stack());
  Mouse(InputEvent::Kind::Move, 1015, 200);  // HOLD TO PURGE
  Mouse(InputEvent::Kind::Down, 1015, 200);
  Step(60);
  EXPECT_EQ((std::vector<std::string>{"Confirm*"}), Stack());  // 1 s of the 1.5 s hold
  Step(40);
  EXPECT_TRUE(Stack().empty());
  Mouse(InputEvent::Kind::Up, 1015, 200);
}

}  // namespace
}  // namespace popuptest
