// The plain elbow connector between two rectangles.
#include <gtest/gtest.h>

#include "game/UI/NodeTree/UILineConnector.h"
#include "tests/ui/UiFixture.h"

namespace {
using namespace engine;

struct ConnectorTest : uitest::UiFixture {
  UILineConnector* connector = nullptr;
  std::vector<Image*> lines;
  Image* startCap = nullptr;

  ConnectorTest() {
    connector = &engine::AddComponentTo<UILineConnector>(*canvasObject);
    for (int i = 0; i < 3; ++i) {
      lines.push_back(engine::FindComponent<Image>(Box("Line" + std::to_string(i), 0, 0, 1, 1)));
      connector->lineImages.emplace_back(lines.back());
    }
    startCap = engine::FindComponent<Image>(Box("StartCap", 0, 0, 8, 8));
    connector->startConnectorImage = startCap;
  }
  static Vector2 XY(Vector3 p) { return {p.x, p.y}; }
};

TEST_F(ConnectorTest, PathsFollowTheEdgesTheyLeaveFrom) {
  GameObject& a = Box("A", 200, 300, 100, 60);
  GameObject& b = Box("B", 500, 320, 80, 60);
  connector->startObject = engine::RectTransformOf(a);
  connector->endObject = engine::RectTransformOf(b);
  const struct {
    ConnectionPoint from, to;
    std::vector<Vector2> path;
  } cases[] = {
      // Right to Right with overlapping heights: around, margin beyond the rightmost edge.
      {ConnectionPoint::Right, ConnectionPoint::Right, {{250, 300}, {560, 300}, {560, 320}, {540, 320}}},
      // Facing each other, not aligned: a jog through the middle.
      {ConnectionPoint::Right, ConnectionPoint::Left, {{250, 300}, {355, 300}, {355, 320}, {460, 320}}},
      // Perpendicular: one corner.
      {ConnectionPoint::Top, ConnectionPoint::Left, {{200, 330}, {200, 320}, {460, 320}}},
      {ConnectionPoint::Pivot, ConnectionPoint::Left, {{200, 300}, {460, 320}}},
  };
  for (const auto& c : cases) {
    connector->startPointLocation = c.from;
    connector->endPointLocation = c.to;
    connector->Refresh();
    ASSERT_EQ(connector->Path().size(), c.path.size()) << static_cast<int>(c.from);
    for (std::size_t i = 0; i < c.path.size(); ++i) {
      EXPECT_NEAR(connector->Path()[i].x, c.path[i].x, 1e-3f) << i;
      EXPECT_NEAR(connector->Path()[i].y, c.path[i].y, 1e-3f) << i;
    }
  }
  // The last case has one segment: the first image covers it, the rest are off.
  EXPECT_TRUE(lines[0]->enabled());
  EXPECT_FALSE(lines[1]->enabled());
  EXPECT_NEAR(lines[0]->rectTransform()->sizeDelta().x, std::hypot(260.0f, 20.0f), 1e-2f);
  EXPECT_EQ(lines[0]->rectTransform()->sizeDelta().y, 5.0f);
  EXPECT_NEAR(XY(startCap->transform().position()).x, 200, 1e-3f);

  connector->endObject = nullptr;  // without both ends every image is off
  engine.Frame();
  EXPECT_FALSE(lines[0]->enabled());
  EXPECT_FALSE(startCap->enabled());
}

}  // namespace
