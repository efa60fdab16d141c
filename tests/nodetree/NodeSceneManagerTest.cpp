// The node map view: wheel zoom about the pointer, the zoom limits, the pan clamp and the
// view restored on the next visit.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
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
    content = &engine::CreateUIObject("Content", &engine::TransformOf(*viewport));
    engine::RectTransformOf(*content)->SetSizeDelta(Vector2(3000, 2000));
    auto& scroll = engine::AddComponentTo<ScrollRect>(*viewport);
    scroll.SetViewport(engine::RectTransformOf(*viewport));
    scroll.SetContent(engine::RectTransformOf(*content));
    manager = &engine::AddComponentTo<NodeSceneManager>(*viewport);
    manager->scroll_Nodes = scroll;
    engine.Frame();
  }
  // Long enough for the view's eased moves (0.5 s) to finish.
  void Settle() {
    for (int i = 0; i < 40; ++i) engine.Frame();
  }
  Vector2 LocalUnder(Vector2 screen) {
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*engine::RectTransformOf(*content), screen,
                                                             nullptr, local);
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
  const Vector2 pos = engine::RectTransformOf(*content)->anchoredPosition();
  Notch(2, mouse);
  EXPECT_FLOAT_EQ(manager->GetCurrentZoom(), 3.0f);
  EXPECT_EQ(engine::RectTransformOf(*content)->anchoredPosition(), pos);
}

TEST_F(NodeMapFixture, PanAndZoomAreRestoredOnTheNextVisit) {
  Visit();
  Notch(5, {1000, 500});
  engine::RectTransformOf(*content)->SetAnchoredPosition(Vector2(-300, 120));
  engine.Frame();
  const float zoom = manager->GetCurrentZoom();
  Visit();
  Settle();
  EXPECT_FLOAT_EQ(manager->GetCurrentZoom(), zoom);
  EXPECT_EQ(engine::RectTransformOf(*content)->anchoredPosition(), (Vector2{-300, 120}));
}

TEST_F(NodeMapFixture, FirstVisitKeepsTheLayoutsViewAndZoomToCenterEasesThere) {
  // The scene lays the map out zoomed on one spot; the first visit opens there.
  viewport = &Box("Viewport", 640, 360, 1000, 600);
  content = &engine::CreateUIObject("Content", &engine::TransformOf(*viewport));
  engine::RectTransformOf(*content)->SetSizeDelta(Vector2(3000, 2000));
  engine::RectTransformOf(*content)->SetAnchoredPosition(Vector2(150, -400));
  auto& scroll = engine::AddComponentTo<ScrollRect>(*viewport);
  scroll.SetViewport(engine::RectTransformOf(*viewport));
  scroll.SetContent(engine::RectTransformOf(*content));
  manager = &engine::AddComponentTo<NodeSceneManager>(*viewport);
  manager->scroll_Nodes = scroll;
  manager->currentZoom = 1.5f;
  engine.Frame();
  Settle();
  EXPECT_FLOAT_EQ(manager->GetCurrentZoom(), 1.5f);
  EXPECT_EQ(engine::RectTransformOf(*content)->anchoredPosition(), (Vector2{150, -400}));

  bool arrived = false;
  manager->ZoomToCenter(Vector2{200, 100}, 2.0f, [&] { arrived = true; });
  engine.Frame();
  EXPECT_FALSE(arrived);  // eased, not a jump
  Settle();
  EXPECT_TRUE(arrived);
  EXPECT_FLOAT_EQ(manager->GetCurrentZoom(), 2.0f);
  const Vector2 centre = LocalUnder({640, 360});
  EXPECT_NEAR(centre.x, 200, 0.05);
  EXPECT_NEAR(centre.y, 100, 0.05);
}

struct PinchFixture : NodeMapFixture {
  PinchFixture() { Platform::SetMobile(true); }
  ~PinchFixture() override { Platform::SetMobile(false); }
  void Fingers(InputEvent::Kind kind, Vector2 a, Vector2 b) {
    Touch(kind, 0, a.x, a.y);
    Touch(kind, 1, b.x, b.y);
    engine.Frame();
  }
};

TEST_F(PinchFixture, SpreadingTwoFingersZoomsAboutTheirMidpointAndLiftingClicksNothing) {
  Visit();
  Settle();
  const Vector2 mid{700, 400};
  const Vector2 before = LocalUnder(mid);
  Fingers(InputEvent::Kind::Down, {600, 400}, {800, 400});  // 200 apart
  EXPECT_TRUE(manager->IsPinching());
  EXPECT_TRUE(manager->IsPinchRaycastBlocked());
  Fingers(InputEvent::Kind::Move, {550, 400}, {850, 400});  // 300 apart: x 1.5
  EXPECT_NEAR(manager->GetCurrentZoom(), 1.5f, 1e-4);
  const Vector2 after = LocalUnder(mid);
  EXPECT_NEAR(after.x, before.x, 0.05);
  EXPECT_NEAR(after.y, before.y, 0.05);
  // Pinching in past the minimum stops at it.
  Fingers(InputEvent::Kind::Move, {699, 400}, {701, 400});
  EXPECT_FLOAT_EQ(manager->GetCurrentZoom(), manager->minZoom);

  // One finger up ends the pinch; the map stays blocked until the last finger lifts.
  Touch(InputEvent::Kind::Up, 1, 701, 400);
  engine.Frame();
  EXPECT_FALSE(manager->IsPinching());
  EXPECT_TRUE(manager->IsPinchRaycastBlocked());
  Touch(InputEvent::Kind::Up, 0, 699, 400);
  engine.Frame();
  EXPECT_FALSE(manager->IsPinchRaycastBlocked());
}

TEST_F(PinchFixture, APinchStartingOverSomethingAboveTheMapDoesNotZoom) {
  Visit();
  Settle();
  Box("Popup", 640, 360, 400, 300);  // drawn over the map
  Fingers(InputEvent::Kind::Down, {600, 360}, {700, 360});
  Fingers(InputEvent::Kind::Move, {500, 360}, {800, 360});
  EXPECT_FALSE(manager->IsPinching());
  EXPECT_FLOAT_EQ(manager->GetCurrentZoom(), 1.0f);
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
