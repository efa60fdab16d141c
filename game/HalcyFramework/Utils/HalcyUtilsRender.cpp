// The renderer-facing helpers of HalcyUtils: sorting-layer names and debug circles.
#include <cmath>
#include <numbers>

#include "engine/render/DebugDraw.h"
#include "engine/render/SortingLayer.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"

std::vector<std::string> HalcyUtils::sortingLayerNames;

const std::vector<std::string>& HalcyUtils::GetSortingLayerNames() {
  if (sortingLayerNames.empty())
    for (const engine::SortingLayer& layer : engine::SortingLayer::layers())
      sortingLayerNames.push_back(layer.name);
  return sortingLayerNames;
}

void HalcyUtils::DrawGizmosCircle(engine::Vector3 pos, engine::Vector3 normal, float radius,
                                  int numSegments) {
  const engine::Vector3 w = normal.x < normal.z ? engine::Vector3(1, 0, 0) : engine::Vector3(0, 0, 1);
  // A zero normal leaves no plane to draw in: u is zero and the circle collapses to pos.
  const engine::Vector3 u = engine::Vector3::Cross(normal, w).normalized();
  const engine::Vector3 v = engine::Vector3::Cross(u, normal).normalized();
  engine::Vector3 from = pos + u * radius;
  for (int i = 1; i <= numSegments; ++i) {
    const float a = i == numSegments ? 0.0f
                                     : 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                           static_cast<float>(numSegments);
    const engine::Vector3 to = pos + u * (std::cos(a) * radius) + v * (std::sin(a) * radius);
    engine::DebugDraw::Line(from, to);
    from = to;
  }
}
