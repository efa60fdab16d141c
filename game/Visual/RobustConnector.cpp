/*
 * Computes a rounded elbow path and feeds it to a line renderer. Update reads both transforms each
 * frame and passes their positions to ElbowPath, which joins straight runs with two arcs from
 * AddArc. ElbowPath depends on its arguments alone, so it can be called without a connector.
 */
#include "game/Visual/RobustConnector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"

namespace {

// Spherical interpolation of two offsets: the direction turns by angle, the length
// changes linearly (two zero offsets stay zero).
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
  const float la = a.magnitude(), lb = b.magnitude();
  // A near-zero offset has no direction to normalise, so blend linearly instead.
  if (la < 1e-8f || lb < 1e-8f) return a + (b - a) * t;
  const engine::Vector3 na = a / la, nb = b / lb;
  // Rounding can push the dot product just past 1, where acos returns NaN.
  const float dot = std::clamp(engine::Vector3::Dot(na, nb), -1.0f, 1.0f);
  const float angle = std::acos(dot);
  const float length = la + (lb - la) * t;
  // Nearly equal directions would make the division by s below blow up.
  if (angle < 1e-6f) return na * length;
  const float s = std::sin(angle);
  const engine::Vector3 dir = na * (std::sin((1.0f - t) * angle) / s) + nb * (std::sin(t * angle) / s);
  return dir * length;
}

void AddArc(std::vector<engine::Vector3>& points, engine::Vector3 centre, engine::Vector3 from,
            engine::Vector3 to, int resolution) {
  // Starts at 1 because the caller has already added the arc's first point.
  for (int i = 1; i <= resolution; ++i) {
    points.push_back(centre + Slerp(from, to, static_cast<float>(i) / static_cast<float>(resolution)));
  }
}

}  // namespace

std::vector<engine::Vector3> RobustConnector::ElbowPath(engine::Vector3 start, engine::Vector3 end,
                                                        float cornerRadius, int cornerResolution) {
  const float dirX = end.x >= start.x ? 1.0f : -1.0f;
  const float dx = std::abs(end.x - start.x), dy = std::abs(end.y - start.y);
  const float midX = start.x + dirX * dx / 2.0f;
  // Half of each distance is the limit, so the two arcs can't overlap: a radius of 0.5 with dx 10
  // and dy 0.6 becomes 0.3.
  const float r = std::min({cornerRadius, dx / 2.0f, dy / 2.0f});
  const float ry = end.y >= start.y ? r : -r;
  const int resolution = std::max(cornerResolution, 0);

  std::vector<engine::Vector3> points;
  points.reserve(2 * static_cast<std::size_t>(resolution) + 4);
  points.push_back(start);
  points.emplace_back(midX - dirX * r, start.y, 0.0f);
  // From (0, 0) to (4, 2) with r 0.5, this arc is centred on (1.5, 0.5) and runs from (1.5, 0) to
  // (2, 0.5).
  AddArc(points, {midX - dirX * r, start.y + ry, 0.0f}, {0.0f, -ry, 0.0f}, {dirX * r, 0.0f, 0.0f},
         resolution);
  points.emplace_back(midX, end.y - ry, 0.0f);
  AddArc(points, {midX + dirX * r, end.y - ry, 0.0f}, {-dirX * r, 0.0f, 0.0f}, {0.0f, ry, 0.0f}, resolution);
  points.push_back(end);
  return points;
}

void RobustConnector::Awake() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
}

void RobustConnector::Update() {
  engine::LineRenderer* line = lineRenderer.Get();
  if (line == nullptr) return;
  if (line->numCornerVertices() != 0) line->SetNumCornerVertices(0);
  const engine::Transform* from = startPoint.Get();
  const engine::Transform* to = endPoint.Get();
  if (from == nullptr || to == nullptr) {
    // Empties the line so that no old path stays visible when an end is missing.
    line->SetPositionCount(0);
    return;
  }
  line->SetPositions(ElbowPath(from->position(), to->position(), cornerRadius, cornerResolution));
}
