/*
 * Works out pan and zoom values as pure functions; applying the results to the content is left to
 * the caller.
 */
#include "game/UI/NodeTree/NodeMapView.h"

#include <algorithm>
#include <cmath>

float NodeMapZoom(float scaleX, float originScaleX) {
  if (std::fabs(originScaleX) < 1e-6f || !std::isfinite(scaleX / originScaleX)) return 1.0f;
  return scaleX / originScaleX;
}

namespace {
// With content 1000 at zoom 2, viewport 1500 and pivot 0.5, the excess is 500 and the value stays
// within -250 to 250.
float ClampAxis(float value, float zoom, float content, float viewport, float pivot) {
  const float scaled = content * zoom;
  if (viewport >= scaled) return value;
  const float excess = scaled - viewport;
  return std::clamp(value, -excess * (1.0f - pivot), excess * pivot);
}
}  // namespace

engine::Vector2 ClampNodeMapPosition(engine::Vector2 position, float zoom, engine::Vector2 contentSize,
                                     engine::Vector2 viewportSize, engine::Vector2 pivot, NodeMapAxes axes) {
  if (axes.horizontal) position.x = ClampAxis(position.x, zoom, contentSize.x, viewportSize.x, pivot.x);
  if (axes.vertical) position.y = ClampAxis(position.y, zoom, contentSize.y, viewportSize.y, pivot.y);
  return position;
}

// For a point at 100, origin scale 1 and zoom 1 to 1.5, the pan moves by -50: -50 + 150 is the old
// 100.
engine::Vector2 NodeMapPositionAfterZoom(engine::Vector2 anchored, engine::Vector2 pivotPoint,
                                         float originScale, float oldZoom, float newZoom) {
  return anchored + pivotPoint * (originScale * (oldZoom - newZoom));
}
