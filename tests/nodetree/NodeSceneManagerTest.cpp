// The node map view: wheel zoom about the pointer, the zoom limits, the pan clamp and the
// view restored on the next visit.
#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"
#include "game/UI/NodeTree/NodeSceneManager.h"
#include "tests/ui/UiFixture.h"

namespace {
using namespace engine;

struct NodeMapFixture : uitest::UiFixture {
  GameObject* viewport = nullptr;
  GameObject* content = nullptr;
  NodeSceneManager* manager = nullptr;

  NodeMapFixture() { NodeSceneManager::ResetRememberedView(); }
  ~NodeMapFixture() override { NodeSceneManager::ResetRememberedView(); }

  // One visit of the node scene: a fresh map and manager.
  void Visit() {
    if (viewport) Destroy(viewport);
    viewport = &Box("Viewport", 640, 360, 1000, 600);
    content = &GameObject::CreateUI("Content", &viewport->transform());
    content->rectTransform()->SetSizeDelta(Vector2(3000, 2000));
    auto& scroll = viewport->AddComponent<ScrollRect>();
    scroll.SetViewport(viewport->rectTransform());
    scroll.SetContent(content->rectTransform());
    manager = &viewport->AddComponent<NodeSceneManager>();
    manager->scroll_Nodes = scroll;
    engine.Frame();
  }
  Vector2 LocalUnder(Vector2 screen) {
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*content->rectTransform(), screen, nullptr,
                                                             local);
    return local;
  }
  void Notch(float notches, Vector2 at) {
    MouseMove(at.x, at.y);
    Wheel(notches * InputState::kWheelPerNotch);
    engine.Frame();
  }
};

TEST_F(NodeMapFixture, WheelZoomKeepsThePointUnderTheMouse) {
  Visit();
  const Vector2 mouse{800, 450};
  const Vector2 before = LocalUnder(mouse);
  Notch(1, mouse);
  EXPECT_NEAR(manager->GetCurrentZoom(), 1.1f, 1e-5);
  const Vector2 after = LocalUnder(mouse);
  EXPECT_NEAR(after.x, before.x, 0.05);
  EXPECT_NEAR(after.y, before.y, 0.05);

  // At the maximum, further notches change neither zoom nor position.
  manager->SetZoom(3.0f);
  const Vector2 pos = content->rectTransform()->anchoredPosition();
  Notch(2, mouse);
  EXPECT_FLOAT_EQ(manager->GetCurrentZoom(), 3.0f);
  EXPECT_EQ(content->rectTransform()->anchoredPosition(), pos);
}

TEST_F(NodeMapFixture, PanAndZoomAreRestoredOnTheNextVisit) {
  Visit();
  Notch(5, {1000, 500});
  content->rectTransform()->SetAnchoredPosition(Vector2(-300, 120));
  engine.Frame();
  const float zoom = manager->GetCurrentZoom();
  Visit();
  EXPECT_FLOAT_EQ(manager->GetCurrentZoom(), zoom);
  EXPECT_EQ(content->rectTransform()->anchoredPosition(), (Vector2{-300, 120}));
}

TEST(NodeMapView, ClampAndZeroScale) {
  // 3000 wide content in a 1000 viewport at zoom 1, pivot 0.5: excess 2000, range [-1000, 1000].
  const Vector2 c = ClampNodeMapPosition({5000, -5000}, 1.0f, {3000, 2000}, {1000, 600}, {0.5f, 0.5f}, {});
  EXPECT_EQ(c, (Vector2{1000, -700}));
  // Content smaller than the viewport is left alone by the plain clamp.
  EXPECT_EQ(ClampNodeMapPosition({40, 40}, 0.2f, {3000, 2000}, {1000, 600}, {0.5f, 0.5f}, {}),
            (Vector2{40, 40}));
  EXPECT_FLOAT_EQ(NodeMapZoom(2.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(NodeMapZoom(2.0f, 0.5f), 4.0f);
}

}  // namespace
