// Node connection lines: route, elbows, corner radius, cut-outs and overlay placement.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/UI/NodeTree/NodeLineGeometry.h"

namespace {
using engine::Vector2;

std::vector<Vector2> Poly(Vector2 a, Vector2 b, const std::vector<std::optional<Vector2>>& waypoints = {},
                          const std::vector<SegmentAxis>& axes = {}, bool horizontalFirst = true) {
  std::vector<Vector2> route;
  std::vector<Vector2> poly;
  BuildNodeLineRoute(a, b, waypoints, horizontalFirst, route);
  BuildNodeLinePolyline(route, axes, horizontalFirst, poly);
  return poly;
}

// The x extents of the quads of a horizontal bar mesh (each quad: 4 vertices).
std::vector<std::pair<float, float>> QuadSpans(const engine::VertexHelper& vh, int firstVertex, int quads) {
  std::vector<std::pair<float, float>> spans;
  for (int q = 0; q < quads; ++q) {
    const auto& v = vh.vertices();
    const auto i = static_cast<std::size_t>(firstVertex) + 4 * static_cast<std::size_t>(q);
    spans.emplace_back(v[i].position.x, v[i + 2].position.x);
  }
  return spans;
}

TEST(NodeLineGeometry, RouteAndElbows) {
  // Same height: one straight bar, no corner.
  const auto straight = Poly({0, 0}, {100, 0});
  ASSERT_EQ(straight.size(), 2u);
  engine::VertexHelper vh;
  BuildNodeLineMesh(straight, {}, nullptr, {255, 255, 255, 255}, vh);
  EXPECT_EQ(vh.currentVertCount(), 4);
  EXPECT_EQ(vh.currentIndexCount(), 6);

  EXPECT_EQ(Poly({0, 0}, {50, 30}), (std::vector<Vector2>{{0, 0}, {50, 0}, {50, 30}}));
  EXPECT_EQ(Poly({0, 0}, {50, 30}, {}, {}, false), (std::vector<Vector2>{{0, 0}, {0, 30}, {50, 30}}));
  // A waypoint route; a missing waypoint is skipped; the second segment goes vertical first.
  EXPECT_EQ(Poly({0, 0}, {40, 40}, {Vector2{20, 10}, std::nullopt},
                 {SegmentAxis::Horizontal, SegmentAxis::Vertical}),
            (std::vector<Vector2>{{0, 0}, {20, 0}, {20, 10}, {20, 40}, {40, 40}}));
}

TEST(NodeLineGeometry, CornerRadiusIsLimitedByShortSegments) {
  const std::vector<Vector2> poly{{0, 0}, {12, 0}, {12, 12}};
  engine::VertexHelper vh;
  NodeLineStyle style;  // radius 10, thickness 4, 6 steps
  BuildNodeLineMesh(poly, style, nullptr, {255, 255, 255, 255}, vh);
  ASSERT_EQ(vh.currentVertCount(), 4 + 7 * 2 + 4);
  const auto& v = vh.vertices();
  EXPECT_FLOAT_EQ(v[2].position.x, 6.0f);  // the first bar stops 6 before the corner
  // Arc around (6, 6): outer radius 8, inner 4.
  const Vector2 centre{6, 6};
  for (int k = 0; k <= 6; ++k) {
    const auto& outer = v[4 + 2 * static_cast<std::size_t>(k)].position;
    const auto& inner = v[5 + 2 * static_cast<std::size_t>(k)].position;
    EXPECT_NEAR(std::hypot(outer.x - centre.x, outer.y - centre.y), 8.0f, 1e-4);
    EXPECT_NEAR(std::hypot(inner.x - centre.x, inner.y - centre.y), 4.0f, 1e-4);
  }
  EXPECT_FLOAT_EQ(v[4 + 14].position.y, 6.0f);  // the second bar starts 6 after the corner
  // Nothing is drawn for a hairline.
  style.thickness = 0.01f;
  BuildNodeLineMesh(poly, style, nullptr, {}, vh);
  EXPECT_EQ(vh.currentVertCount(), 0);
}

TEST(NodeLineGeometry, CutoutsLeaveGaps) {
  struct Case {
    float size;
    std::vector<std::pair<float, float>> spans;
  };
  const Case cases[] = {
      {20, {{0, 40}, {60, 100}}},
      {100, {{0, 1}, {99, 100}}},  // narrowed to 0.49 of the bar each side
      {0, {{0, 100}}},             // no size and no cut length: no gap
  };
  for (const Case& c : cases) {
    std::vector<LineOverlayImage> overlays(1);
    overlays[0].cutout = true;
    overlays[0].size = {c.size, 8};
    engine::VertexHelper vh;
    BuildNodeLineMesh({{0, 0}, {100, 0}}, {}, &overlays, {}, vh);
    ASSERT_EQ(vh.currentVertCount(), static_cast<int>(4 * c.spans.size())) << c.size;
    const auto spans = QuadSpans(vh, 0, static_cast<int>(c.spans.size()));
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_NEAR(spans[i].first, c.spans[i].first, 1e-4);
      EXPECT_NEAR(spans[i].second, c.spans[i].second, 1e-4);
    }
  }
}

TEST(NodeLineGeometry, OverlayPlacementAndSync) {
  const std::vector<Vector2> poly{{0, 0}, {0, 50}, {80, 50}};
  LineOverlayImage o;
  o.segmentIndex = 5;  // clamped to the last segment
  o.t = 0.25f;
  const OverlayPlacement p = PlaceLineOverlay(poly, o);
  EXPECT_EQ(p.position, (Vector2{20, 50}));
  EXPECT_FLOAT_EQ(o.distance, 20.0f);
  EXPECT_FLOAT_EQ(p.rotation, 0.0f);

  LineOverlayImage up;
  up.useAbsoluteDistance = true;
  up.distance = 10;
  up.distanceFromEnd = true;
  up.rotationOffset = 5;
  const OverlayPlacement q = PlaceLineOverlay(poly, up);
  EXPECT_EQ(q.position, (Vector2{0, 40}));
  EXPECT_FLOAT_EQ(up.t, 0.8f);
  EXPECT_FLOAT_EQ(q.rotation, 95.0f);
}

}  // namespace
