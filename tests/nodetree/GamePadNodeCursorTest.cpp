// Keyboard and gamepad play on the node map: steps move the focus cell to cell and keep it in
// view, the confirm presses and clicks what the focus frame is on, and the frame hides while
// another screen switches the cursor off.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/UI/NodeTree/GamePadNodeCursor.h"
#include "game/UI/NodeTree/NodeSceneManager.h"
#include "tests/ui/UiFixture.h"

namespace {
using namespace engine;
using uitest::Recorder;

struct CursorFixture : uitest::UiFixture {
  GameObject* content = nullptr;
  NodeSceneManager* manager = nullptr;
  GamePadNodeCursor* cursor = nullptr;
  GameObject* frame = nullptr;
  std::vector<std::string> log;
  std::vector<GameObject*> cells;

  CursorFixture() {
    NodeSceneManager::ResetRememberedView();
    GameObject& viewport = Box("Viewport", 640, 360, 1280, 720);
    content = &engine::CreateUIObject("Content", &engine::TransformOf(viewport));
    engine::RectTransformOf(*content)->SetSizeDelta(Vector2(4000, 2000));
    auto& scroll = engine::AddComponentTo<ScrollRect>(viewport);
    scroll.SetViewport(engine::RectTransformOf(viewport));
    scroll.SetContent(engine::RectTransformOf(*content));
    manager = &engine::AddComponentTo<NodeSceneManager>(viewport);
    manager->scroll_Nodes = scroll;
    // A row of three cells, the last far off screen, and one below the first.
    const Vector2 at[] = {{0, 0}, {300, 0}, {1200, 0}, {0, -200}};
    for (int i = 0; i < 4; ++i) {
      GameObject& cell = Box("Cell" + std::to_string(i), 0, 0, 200, 100, &engine::TransformOf(*content));
      engine::RectTransformOf(cell)->SetAnchoredPosition(at[i]);
      engine::AddComponentTo<Button>(cell);
      auto& rec = engine::AddComponentTo<Recorder>(cell);
      rec.log = &log;
      rec.tag = std::to_string(i);
      cells.push_back(&cell);
    }
    frame = &Box("Frame", 0, 0, 10, 10);
    engine::FindComponent<Image>(*frame)->SetRaycastTarget(false);
    cursor = &engine::AddComponentTo<GamePadNodeCursor>(*canvasObject);
    cursor->img_Cursor = engine::RectTransformOf(*frame);
    cursor->targetsRoot = engine::RectTransformOf(*content);
    engine.Frame();
  }
  ~CursorFixture() override { NodeSceneManager::ResetRememberedView(); }
  void Settle() {
    for (int i = 0; i < 40; ++i) engine.Frame();
  }
};

TEST_F(CursorFixture, StepsReachEveryCellAndKeepTheFocusInView) {
  Tap("rightArrow");  // the first step takes the cell nearest the middle
  EXPECT_EQ(cursor->Focused(), engine::RectTransformOf(*cells[0]));
  Tap("dpad/right", true);
  EXPECT_EQ(cursor->Focused(), engine::RectTransformOf(*cells[1]));
  Tap("rightArrow");
  EXPECT_EQ(cursor->Focused(), engine::RectTransformOf(*cells[2]));
  Settle();
  // The far cell was brought to the middle, and the frame sits on it.
  const Vector2 centre = GamePadNodeCursor::ScreenCentre(*engine::RectTransformOf(*cells[2]));
  EXPECT_NEAR(centre.x, 640, 1.0);
  EXPECT_TRUE(engine::ActiveSelf(*frame));
  EXPECT_NEAR(engine::RectTransformOf(*frame)->position().x, 640, 1.0);
  Tap("leftArrow");
  Tap("leftArrow");
  Tap("downArrow");
  EXPECT_EQ(cursor->Focused(), engine::RectTransformOf(*cells[3]));
}

TEST_F(CursorFixture, ConfirmPressesAndClicksWhatTheFrameIsOn) {
  Tap("rightArrow");
  Settle();
  log.clear();
  Key("enter", true);
  engine.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"0:down"}));  // held: a hold button keeps its press
  Key("enter", false);
  engine.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"0:down", "0:up", "0:click"}));

  // Something drawn over the map at the frame takes no confirm meant for the map.
  GameObject& popup = Box("Popup", 640, 360, 600, 400);
  auto& over = engine::AddComponentTo<Recorder>(popup);
  over.log = &log;
  over.tag = "popup";
  log.clear();
  Tap("enter");
  EXPECT_TRUE(log.empty());
  Destroy(&popup);
  engine.Frame();

  // Switched off by another screen: the frame hides and the confirm does nothing.
  cursor->SetGamePadCursorActive(false);
  engine.Frame();
  EXPECT_FALSE(engine::ActiveSelf(*frame));
  log.clear();
  Tap("buttonSouth", true);
  EXPECT_TRUE(log.empty());
}

TEST_F(CursorFixture, TheMouseTakesOverFromTheFocus) {
  Tap("rightArrow");
  ASSERT_NE(cursor->Focused(), nullptr);
  MouseMove(100, 100);
  engine.Frame();
  EXPECT_EQ(cursor->Focused(), nullptr);
  EXPECT_FALSE(engine::ActiveSelf(*frame));
}

}  // namespace
