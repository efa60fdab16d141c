#include "engine/physics/PhysicsShape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

PhysicsShape2D PhysicsShape2D::MakeCircle(b2Vec2 centre, float radius) {
  PhysicsShape2D s;
  s.type = PhysicsShapeType2D::Circle;
  s.isCircle = true;
  s.circle.m_p = centre;
  s.circle.m_radius = std::max(0.0f, radius);
  s.points[0] = centre;
  s.pointCount = 1;
  s.radius = s.circle.m_radius;
  return s;
}

namespace {

// Twice the signed area of the outline (points in order).
float TwiceArea(const b2Vec2* p, int n) {
  float a = 0.0f;
  for (int i = 0; i < n; ++i) a += b2Cross(p[i], p[(i + 1) % n]);
  return a;
}

}  // namespace

PhysicsShape2D PhysicsShape2D::MakePolygon(const b2Vec2* input, int inputCount, float edgeRadius) {
  // Box2D welds points closer than half a slop and aborts on an outline it then cannot
  // hull (flat, or shrunk to a point by a zero scale). Weld the same way first; keep such
  // an outline as what it is: a segment or a point with the skin around it.
  b2Vec2 points[b2_maxPolygonVertices];
  int count = 0;
  constexpr float kWeld = 0.5f * b2_linearSlop;
  for (int i = 0; i < std::min(inputCount, b2_maxPolygonVertices); ++i) {
    bool unique = true;
    for (int j = 0; j < count && unique; ++j)
      unique = b2DistanceSquared(input[i], points[j]) >= kWeld * kWeld;
    if (unique) points[count++] = input[i];
  }
  if (count < 3 || std::fabs(TwiceArea(points, count)) < b2_linearSlop * b2_linearSlop) {
    const float skin = edgeRadius > 0.0f ? edgeRadius : b2_polygonRadius;
    if (count == 0) return MakeCircle(b2Vec2(0.0f, 0.0f), skin);
    int a = 0, b = 0;
    float best = -1.0f;
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j)
        if (const float d = b2DistanceSquared(points[i], points[j]); d > best) {
          best = d;
          a = i;
          b = j;
        }
    return MakeCapsule(points[a], points[b], skin);
  }
  PhysicsShape2D s;
  s.type = PhysicsShapeType2D::Polygon;
  s.isCircle = false;
  s.polygon.Set(points, count);
  if (edgeRadius > 0.0f) s.polygon.m_radius = edgeRadius;
  s.pointCount = s.polygon.m_count;
  for (int i = 0; i < s.pointCount; ++i) s.points[static_cast<std::size_t>(i)] = s.polygon.m_vertices[i];
  s.radius = s.polygon.m_radius;
  return s;
}

PhysicsShape2D PhysicsShape2D::MakeCapsule(b2Vec2 a, b2Vec2 b, float radius) {
  const b2Vec2 d = b - a;
  const float len = d.Length();
  if (len <= b2_linearSlop) {
    PhysicsShape2D s = MakeCircle(0.5f * (a + b), radius);
    return s;
  }
  // Box2D has no capsule: a rounded box of (almost) zero width around the segment.
  const b2Vec2 n(-d.y / len * b2_linearSlop * 0.5f, d.x / len * b2_linearSlop * 0.5f);
  const b2Vec2 corners[4] = {a - n, b - n, b + n, a + n};
  PhysicsShape2D s;
  s.type = PhysicsShapeType2D::Capsule;
  s.isCircle = false;
  s.polygon.Set(corners, 4);
  s.polygon.m_radius = std::max(radius, b2_linearSlop);
  s.points[0] = a;
  s.points[1] = b;
  s.pointCount = 2;
  s.radius = s.polygon.m_radius;
  return s;
}

}  // namespace engine
