// The line graphic between two cells: rebuilt only on change, hidden with its end, overlay
// images pooled, and the connected look swapped in and back.
#include <gtest/gtest.h>

#include "engine/core/Sprite.h"
#include "game/UI/NodeTree/NodeLineComponent.h"
#include "tests/ui/UiFixture.h"

namespace {
using namespace engine;

// The members are references, set in order of declaration: the line object must come before the
// component added to it, and the canvas they hang from is ready because the base class is built
// first.
struct NodeLineFixture : uitest::UiFixture {
  GameObject& a = Box("A", 200, 300, 80, 80);
  GameObject& b = Box("B", 600, 500, 80, 80);
  GameObject& lineObject = engine::CreateUIObject("Line", &engine::TransformOf(*canvasObject));
  NodeLineComponent& line = engine::AddComponentTo<NodeLineComponent>(lineObject);

  NodeLineFixture() {
    // With the line object at the origin, the expected points can be written in the cells' own
    // coordinates.
    engine::RectTransformOf(lineObject)->SetPosition(Vector3(0, 0, 0));
    line.start = engine::RectTransformOf(a);
    line.end = engine::RectTransformOf(b);
  }
};

TEST_F(NodeLineFixture, RebuildsOnlyWhenTheShapeChanges) {
  engine.Frame();
  EXPECT_EQ(line.RebuildCount(), 1);
  ASSERT_EQ(line.Polyline().size(), 3u);  // start, elbow, end
  // The route runs level first, so the elbow takes its x from the end and its y from the start:
  // (200, 300) to (600, 500) turns at (600, 300).
  EXPECT_EQ(line.Polyline()[1], (Vector2{600, 300}));
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(line.RebuildCount(), 1);
  engine::RectTransformOf(b)->SetPosition(Vector3(600, 520, 0));
  engine.Frame();
  EXPECT_EQ(line.RebuildCount(), 2);
  // A plain field write tells the component nothing, so the count rises only if the line compares
  // its values on each frame.
  line.thickness = 6;
  engine.Frame();
  EXPECT_EQ(line.RebuildCount(), 3);
}

TEST_F(NodeLineFixture, HidingTheEndHidesLineOverlaysAndPointImages) {
  auto& cp = engine::AddComponentTo<ConnectPoint>(a);
  GameObject& points = engine::CreateUIObject("Points", &engine::TransformOf(a));
  cp.obj_PointImages = points;
  line.startConnectPoint = cp;
  auto sprite = std::make_shared<Sprite>();
  line.overlays = std::make_shared<std::vector<LineOverlayImage>>(2);
  (*line.overlays)[0].sprite = sprite;
  (*line.overlays)[1].sprite = sprite;
  (*line.overlays)[1].enabled = false;
  engine.Frame();
  // Of the two overlays one is disabled, and it takes no image from the pool.
  ASSERT_EQ(line.OverlayImages().size(), 1u);
  EXPECT_TRUE(engine::ActiveSelf(line.OverlayImages()[0]->gameObject()));
  EXPECT_FALSE(line.OverlayImages()[0]->raycastTarget());

  engine::SetActive(b, false);
  engine.Frame();
  // The points belong to cell A, which is still active; they go because the line they serve has
  // lost its other end.
  EXPECT_FALSE(engine::ActiveSelf(points));
  EXPECT_FALSE(engine::ActiveSelf(line.OverlayImages()[0]->gameObject()));
  VertexHelper vh;
  line.OnPopulateMesh(vh);
  EXPECT_EQ(vh.currentVertCount(), 0);

  const int before = line.RebuildCount();
  engine::SetActive(b, true);
  engine.Frame();
  engine.Frame();
  // Two frames pass but only one rebuild is allowed: coming back into view redraws the line once,
  // then it rests again.
  EXPECT_EQ(line.RebuildCount(), before + 1);
  EXPECT_TRUE(engine::ActiveSelf(points));
  EXPECT_TRUE(engine::ActiveSelf(line.OverlayImages()[0]->gameObject()));
  line.OnPopulateMesh(vh);
  EXPECT_GT(vh.currentVertCount(), 0);
}

TEST_F(NodeLineFixture, ConnectedLookSwapsAndRestores) {
  auto original = std::make_shared<std::vector<LineOverlayImage>>(1);
  (*original)[0].name = "default";
  line.overlays = original;
  // Matches color_Default below, so the look before connecting and the look restored afterwards
  // are the same colour.
  line.SetColor(Color(0.2f, 0.2f, 0.2f, 1));
  auto& swap = engine::AddComponentTo<NodeLineConnectSwapComponent>(lineObject);
  swap.nodeLineComponent = line;
  swap.overlays_Change = std::make_shared<std::vector<LineOverlayImage>>(2);
  swap.color_Default = Color(0.2f, 0.2f, 0.2f, 1);
  swap.color_Change = Color(0, 1, 1, 1);
  line.nodeLineConnectSwapComponent = swap;

  // No frame runs in this test, so the swap has to take effect within the call itself.
  line.SetNodeLineConnect(true);
  EXPECT_EQ(line.overlays, swap.overlays_Change);
  EXPECT_EQ(line.color(), Color(0, 1, 1, 1));
  line.SetNodeLineConnect(false);
  ASSERT_TRUE(line.overlays);
  // The restored list is checked by size and name, not by pointer, so a copy of the original would
  // do as well.
  ASSERT_EQ(line.overlays->size(), 1u);
  EXPECT_EQ((*line.overlays)[0].name, "default");
  EXPECT_EQ(line.color(), Color(0.2f, 0.2f, 0.2f, 1));
}

}  // namespace
