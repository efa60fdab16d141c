#include "engine/physics/PhysicsShape2D.h"

#include <algorithm>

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

PhysicsShape2D PhysicsShape2D::MakePolygon(const b2Vec2* points, int count, float edgeRadius) {
  PhysicsShape2D s;
  s.type = PhysicsShapeType2D::Polygon;
  s.isCircle = false;
  s.polygon.Set(points, std::clamp(count, 3, b2_maxPolygonVertices));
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
