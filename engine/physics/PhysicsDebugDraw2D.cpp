// Collider outlines for the debug lines: solids and triggers in their own colours.
#include <cmath>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/DebugDraw.h"

namespace engine {
namespace {

Vector3 World(const b2Transform& xf, b2Vec2 local) {
  const b2Vec2 p = b2Mul(xf, local);
  return {p.x, p.y, 0.0f};
}

void Circle(const b2Transform& xf, b2Vec2 centre, float radius, Color color) {
  constexpr int kSegments = 24;
  for (int i = 0; i < kSegments; ++i) {
    const float a0 = 2.0f * b2_pi * static_cast<float>(i) / kSegments;
    const float a1 = 2.0f * b2_pi * static_cast<float>(i + 1) / kSegments;
    DebugDraw::Line(World(xf, centre + radius * b2Vec2(std::cos(a0), std::sin(a0))),
                    World(xf, centre + radius * b2Vec2(std::cos(a1), std::sin(a1))), color);
  }
}

}  // namespace

void PhysicsWorld2D::DrawColliders(Color solid, Color trigger) const {
  for (const Collider2D* c : slots_) {
    if (!c) continue;
    const Color color = c->isTrigger_ ? trigger : solid;
    for (const PhysicsShape2D& s : c->shapes_) {
      if (s.type == PhysicsShapeType2D::Circle) {
        Circle(c->xf_, s.circle.m_p, s.circle.m_radius, color);
      } else if (s.type == PhysicsShapeType2D::Capsule) {
        const b2Vec2 a = s.points[0], b = s.points[1];
        b2Vec2 n(-(b - a).y, (b - a).x);
        n.Normalize();
        n *= s.radius;
        DebugDraw::Line(World(c->xf_, a + n), World(c->xf_, b + n), color);
        DebugDraw::Line(World(c->xf_, a - n), World(c->xf_, b - n), color);
        Circle(c->xf_, a, s.radius, color);
        Circle(c->xf_, b, s.radius, color);
      } else {
        for (int i = 0; i < s.pointCount; ++i) {
          const b2Vec2 a = s.points[static_cast<std::size_t>(i)];
          const b2Vec2 b = s.points[static_cast<std::size_t>((i + 1) % s.pointCount)];
          DebugDraw::Line(World(c->xf_, a), World(c->xf_, b), color);
        }
      }
    }
  }
}

}  // namespace engine
