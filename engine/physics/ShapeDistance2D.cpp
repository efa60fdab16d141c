/*
 * Measures how far apart two placed shapes are, or how deep they overlap, by running b2Distance on
 * their cores (a circle's centre, a polygon's vertices) and subtracting the skin radii afterwards.
 * Where the cores themselves meet, they are copied to world space and the depth is taken from the
 * polygons' edge normals instead. The point query gives the same solver a circle of radius 0.
 * Nothing is kept between calls.
 */
#include "engine/physics/ShapeDistance2D.h"

#include <algorithm>
#include <array>
#include <limits>

#include <box2d/b2_distance.h>

namespace engine {
namespace {

struct Core {
  std::array<b2Vec2, b2_maxPolygonVertices> v{};
  int count = 0;
  float radius = 0.0f;
  bool hasEdges = false;  // a polygon core with outward edge normals
  std::array<b2Vec2, b2_maxPolygonVertices> n{};
};

Core WorldCore(const PhysicsShape2D& s, const b2Transform& xf) {
  Core c;
  if (s.isCircle) {
    c.v[0] = b2Mul(xf, s.circle.m_p);
    c.count = 1;
    c.radius = s.circle.m_radius;
    return c;
  }
  c.count = s.polygon.m_count;
  c.radius = s.polygon.m_radius;
  c.hasEdges = c.count >= 3;
  for (int i = 0; i < c.count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    c.v[k] = b2Mul(xf, s.polygon.m_vertices[i]);
    // Normals are directions, so they are only rotated; adding the translation would spoil them.
    c.n[k] = b2Mul(xf.q, s.polygon.m_normals[i]);
  }
  return c;
}

// Largest separation along the edge normals of a of b's core points (negative inside).
float MaxSeparation(const Core& a, const Core& b) {
  float best = -std::numeric_limits<float>::max();
  for (int i = 0; i < a.count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    float s = std::numeric_limits<float>::max();
    for (int j = 0; j < b.count; ++j)
      s = std::min(s, b2Dot(a.n[k], b.v[static_cast<std::size_t>(j)] - a.v[k]));
    // The largest value is the shallowest way out: separations of -0.5 and -0.2 give -0.2, a push
    // of 0.2.
    best = std::max(best, s);
  }
  return best;
}

}  // namespace

float SignedShapeDistance(const PhysicsShape2D& a, const b2Transform& xa, const PhysicsShape2D& b,
                          const b2Transform& xb, b2Vec2* pa, b2Vec2* pb) {
  b2DistanceInput input;
  input.proxyA.Set(&a.shape(), 0);
  input.proxyB.Set(&b.shape(), 0);
  input.transformA = xa;
  input.transformB = xb;
  // With radii on, the distance would stop at 0 once the skins overlap. Cores 0.5 apart with radii
  // 0.3 and 0.4 must give -0.2.
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &input);
  const float ra = input.proxyA.m_radius;
  const float rb = input.proxyB.m_radius;
  if (out.distance > 10.0f * b2_epsilon) {
    b2Vec2 n = out.pointB - out.pointA;
    n.Normalize();
    if (pa) *pa = out.pointA + ra * n;
    if (pb) *pb = out.pointB - rb * n;
    return out.distance - ra - rb;
  }
  // The cores overlap: b2Distance stops at 0, so measure the depth on the edge normals.
  const Core ca = WorldCore(a, xa);
  const Core cb = WorldCore(b, xb);
  // Stays 0 for two circles with coinciding centres, which have no normals: the result is then
  // minus the sum of the radii.
  float sep = 0.0f;
  if (ca.hasEdges || cb.hasEdges) {
    // Starting from 0 would hide every negative separation in the max below.
    sep = -std::numeric_limits<float>::max();
    if (ca.hasEdges) sep = std::max(sep, MaxSeparation(ca, cb));
    if (cb.hasEdges) sep = std::max(sep, MaxSeparation(cb, ca));
  }
  if (pa) *pa = out.pointA;
  if (pb) *pb = out.pointB;
  return sep - ra - rb;
}

b2Vec2 ClosestShapePoint(const PhysicsShape2D& s, const b2Transform& xf, b2Vec2 p, float* distance) {
  b2CircleShape point;
  point.m_p.SetZero();
  point.m_radius = 0.0f;
  b2DistanceInput input;
  input.proxyA.Set(&s.shape(), 0);
  input.proxyB.Set(&point, 0);
  input.transformA = xf;
  input.transformB = b2Transform(p, b2Rot(0.0f));
  input.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &input);
  if (distance) *distance = out.distance;
  // A point within the shape or its skin is its own nearest point, whatever surface point the
  // solver gives.
  return out.distance <= 0.0f ? p : out.pointA;
}

}  // namespace engine
