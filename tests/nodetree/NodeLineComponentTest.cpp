// The line graphic between two cells: rebuilt only on change, hidden with its end, overlay
// images pooled, and the connected look swapped in and back.
#include <gtest/gtest.h>

#include "engine/core/Sprite.h"
#include "game/UI/NodeTree/NodeLineComponent.h"
#include "tests/ui/UiFixture.h"

namespace {
using namespace engine;

struct NodeLineFixture : uitest::UiFixture {
  GameObject& a = Box("A", 200, 300, 80, 80);
  GameObject& b = Box("B", 600, 500, 80, 80);
  GameObject& lineObject = GameObject::CreateUI("Line", &canvasObject->transform());
  NodeLineComponent& line = lineObject.AddComponent<NodeLineComponent>();

  NodeLineFixture() {
    lineObject.rectTransform()->SetPosition(Vector3(0, 0, 0));
    line.start = a.rectTransform();
    line.end = b.rectTransform();
  }
};

TEST_F(NodeLineFixture, RebuildsOnlyWhenTheShapeChanges) {
  engine.Frame();
  EXPECT_EQ(line.RebuildCount(), 1);
  ASSERT_EQ(line.Polyline().size(), 3u);  // start, elbow, end
  EXPECT_EQ(line.Polyline()[1], (Vector2{600, 300}));
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(line.RebuildCount(), 1);
  b.rectTransform()->SetPosition(Vector3(600, 520, 0));
  engine.Frame();
  EXPECT_EQ(line.RebuildCount(), 2);
  line.thickness = 6;
  engine.Frame();
  EXPECT_EQ(line.RebuildCount(), 3);
}

TEST_F(NodeLineFixture, HidingTheEndHidesLineOverlaysAndPointImages) {
  auto& cp = a.AddComponent<ConnectPoint>();
  GameObject& points = GameObject::CreateUI("Points", &a.transform());
  cp.obj_PointImages = points;
  line.startConnectPoint = cp;
  auto sprite = std::make_shared<Sprite>();
  line.overlays = std::make_shared<std::vector<LineOverlayImage>>(2);
  (*line.overlays)[0].sprite = sprite;
  (*line.overlays)[1].sprite = sprite;
  (*line.overlays)[1].enabled = false;
  engine.Frame();
  ASSERT_EQ(line.OverlayImages().size(), 1u);
  EXPECT_TRUE(line.OverlayImages()[0]->gameObject().activeSelf());
  EXPECT_FALSE(line.OverlayImages()[0]->raycastTarget());

  b.SetActive(false);
  engine.Frame();
  EXPECT_FALSE(points.activeSelf());
  EXPECT_FALSE(line.OverlayImages()[0]->gameObject().activeSelf());
  VertexHelper vh;
  line.OnPopulateMesh(vh);
  EXPECT_EQ(vh.currentVertCount(), 0);

  const int before = line.RebuildCount();
  b.SetActive(true);
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(line.RebuildCount(), before + 1);
  EXPECT_TRUE(points.activeSelf());
  EXPECT_TRUE(line.OverlayImages()[0]->gameObject().activeSelf());
  line.OnPopulateMesh(vh);
  EXPECT_GT(vh.currentVertCount(), 0);
}

TEST_F(NodeLineFixture, ConnectedLookSwapsAndRestores) {
  auto original = std::make_shared<std::vector<LineOverlayImage>>(1);
  (*original)[0].name = "default";
  line.overlays = original;
  line.SetColor(Color(0.2f, 0.2f, 0.2f, 1));
  auto& swap = lineObject.AddComponent<NodeLineConnectSwapComponent>();
  swap.nodeLineComponent = line;
  swap.overlays_Change = std::make_shared<std::vector<LineOverlayImage>>(2);
  swap.color_Default = Color(0.2f, 0.2f, 0.2f, 1);
  swap.color_Change = Color(0, 1, 1, 1);
  line.nodeLineConnectSwapComponent = swap;

  line.SetNodeLineConnect(true);
  EXPECT_EQ(line.overlays, swap.overlays_Change);
  EXPECT_EQ(line.color(), Color(0, 1, 1, 1));
  line.SetNodeLineConnect(false);
  ASSERT_TRUE(line.overlays);
  ASSERT_EQ(line.overlays->size(), 1u);
  EXPECT_EQ((*line.overlays)[0].name, "default");
  EXPECT_EQ(line.color(), Color(0.2f, 0.2f, 0.2f, 1));
}

}  // namespace
