#pragma once
// The shape of a node connection line: the route through its end points and waypoints, the
// orthogonal polyline with an elbow per segment, and the mesh of axis-aligned bars with
// ring-arc corners and gaps where overlay images sit. Pure functions, so the graphic that
// uses them (NodeLineComponent) and the tests share one implementation.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/rendering/VertexHelper.h"

namespace engine {
struct Sprite;
}

enum class SegmentAxis { Horizontal = 0, Vertical = 1 };

// An arrow or marker placed along one segment, optionally cutting a gap into the bar.
struct LineOverlayImage {
  std::string name;
  std::shared_ptr<const engine::Sprite> sprite;
  int segmentIndex = 0;
  float t = 0.5f;
  bool useAbsoluteDistance = false;
  float distance = 0.0f;
  bool distanceFromEnd = false;
  bool syncTAndDistance = true;
  engine::Vector2 size{20.0f, 8.0f};
  bool alignToSegment = true;
  float rotationOffset = 0.0f;
  engine::Vector2 offset{};
  engine::Color color = engine::Color::white;
  bool enabled = true;
  bool cutout = false;
  float cutoutLength = 0.0f;
  bool useImageSizeForCutout = true;
};

// Start, the waypoints that exist (or one corner without any), end.
void BuildNodeLineRoute(engine::Vector2 start, engine::Vector2 end,
                        const std::vector<std::optional<engine::Vector2>>& waypoints, bool horizontalFirst,
                        std::vector<engine::Vector2>& out);

// An elbow between every pair of route points; points closer than 0.001 to the last are dropped.
void BuildNodeLinePolyline(const std::vector<engine::Vector2>& route,
                           const std::vector<SegmentAxis>& segmentAxes, bool horizontalFirst,
                           std::vector<engine::Vector2>& out);

struct NodeLineStyle {
  float thickness = 4.0f;
  float cornerRadius = 10.0f;
  int cornerSegments = 6;
};

// Clears `vh` and fills it; `overlays` null means no overlay list (no cut-outs).
void BuildNodeLineMesh(const std::vector<engine::Vector2>& poly, const NodeLineStyle& style,
                       const std::vector<LineOverlayImage>* overlays, engine::Color32 color,
                       engine::VertexHelper& vh);

// Where an overlay sits: anchored position (before its offset is added) and rotation in degrees.
struct OverlayPlacement {
  engine::Vector2 position;
  float rotation = 0.0f;
};
// Places the overlay on its (clamped) segment; with syncTAndDistance writes the other of
// t and distance back. Needs at least two points.
OverlayPlacement PlaceLineOverlay(const std::vector<engine::Vector2>& poly, LineOverlayImage& overlay);
