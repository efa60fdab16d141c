/*
 * Turns each collider's local settings into world-scaled shapes that are appended to a caller's
 * list. Setters store a value and call ShapeChanged, most of them only when the value differs.
 * BuildShapes then reads the stored fields with the scale it is given, so the scaled result is
 * never kept here.
 */
#include "engine/physics/ColliderKinds2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

b2Vec2 Scaled(Vector2 p, Vector2 scale) { return {p.x * scale.x, p.y * scale.y}; }
// The larger axis wins, so a circle stays a circle under uneven scale: (2, -3) multiplies a radius
// by 3.
float RadiusScale(Vector2 scale) { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }

}  // namespace

void CircleCollider2D::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(Vector2 scale, std::vector<PhysicsShape2D>& out) const {
  out.push_back(PhysicsShape2D::MakeCircle(Scaled(offset(), scale), radius_ * RadiusScale(scale)));
}

void BoxCollider2D::SetSize(Vector2 size) {
  if (size.x == size_.x && size.y == size_.y) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  // Clamped before the comparison, so a negative radius on an unrounded box changes nothing.
  radius = std::max(0.0f, radius);
  if (radius == edgeRadius_) return;
  edgeRadius_ = radius;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(Vector2 scale, std::vector<PhysicsShape2D>& out) const {
  // Half extents ignore the sign of the size; a negative scale still mirrors the corners through
  // Scaled.
  const Vector2 h(std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f);
  const Vector2 o = offset();
  const b2Vec2 corners[4] = {Scaled({o.x - h.x, o.y - h.y}, scale), Scaled({o.x + h.x, o.y - h.y}, scale),
                             Scaled({o.x + h.x, o.y + h.y}, scale), Scaled({o.x - h.x, o.y + h.y}, scale)};
  out.push_back(PhysicsShape2D::MakePolygon(corners, 4, edgeRadius_ * RadiusScale(scale)));
}

void CapsuleCollider2D::SetSize(Vector2 size) {
  if (size.x == size_.x && size.y == size_.y) return;
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  if (direction == direction_) return;
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(Vector2 scale, std::vector<PhysicsShape2D>& out) const {
  const Vector2 o = offset();
  const float w = std::fabs(size_.x) * std::fabs(scale.x);
  const float h = std::fabs(size_.y) * std::fabs(scale.y);
  const b2Vec2 c = Scaled(o, scale);
  if (direction_ == CapsuleDirection2D::Vertical) {
    const float r = w * 0.5f;
    // The segment joins the cap centres: size 0.5 by 1 gives r 0.25 and half 0.25, 1 tall in all.
    // A capsule wider than tall clamps to 0 and becomes a circle of its width.
    const float half = std::max(0.0f, h * 0.5f - r);
    out.push_back(PhysicsShape2D::MakeCapsule({c.x, c.y - half}, {c.x, c.y + half}, r));
  } else {
    const float r = h * 0.5f;
    const float half = std::max(0.0f, w * 0.5f - r);
    out.push_back(PhysicsShape2D::MakeCapsule({c.x - half, c.y}, {c.x + half, c.y}, r));
  }
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(Vector2 scale, std::vector<PhysicsShape2D>& out) const {
  const int n = static_cast<int>(points_.size());
  // Too few points for an area: the collider adds no shape.
  if (n < 3) return;
  std::vector<b2Vec2> p;
  p.reserve(points_.size());
  for (Vector2 v : points_) p.push_back(Scaled(v + offset(), scale));
  if (n <= b2_maxPolygonVertices) {
    out.push_back(PhysicsShape2D::MakePolygon(p.data(), n, 0.0f));
    return;
  }
  // Fan pieces sharing the first point; neighbouring pieces share an edge.
  const int span = b2_maxPolygonVertices - 1;
  // With 8 vertices per piece, 10 points give 0..7, then 0, 7, 8, 9. Stepping by span - 1 repeats
  // point 7, so no gap opens between the pieces.
  for (int start = 1; start < n - 1; start += span - 1) {
    b2Vec2 piece[b2_maxPolygonVertices];
    piece[0] = p[0];
    int count = 1;
    for (int i = start; i < n && count < b2_maxPolygonVertices; ++i)
      piece[count++] = p[static_cast<std::size_t>(i)];
    if (count >= 3) out.push_back(PhysicsShape2D::MakePolygon(piece, count, 0.0f));
  }
}

}  // namespace engine
