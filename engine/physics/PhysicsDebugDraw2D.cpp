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

// An arc of the circle around centre from angle a0 through span radians.
void Arc(const b2Transform& xf, b2Vec2 centre, float radius, float a0, float span, int segments,
         Color color) {
  for (int i = 0; i < segments; ++i) {
    const float t0 = a0 + span * static_cast<float>(i) / static_cast<float>(segments);
    const float t1 = a0 + span * static_cast<float>(i + 1) / static_cast<float>(segments);
    DebugDraw::Line(World(xf, centre + radius * b2Vec2(std::cos(t0), std::sin(t0))),
                    World(xf, centre + radius * b2Vec2(std::cos(t1), std::sin(t1))), color);
  }
}

void Circle(const b2Transform& xf, b2Vec2 centre, float radius, Color color) {
  Arc(xf, centre, radius, 0.0f, 2.0f * b2_pi, 24, color);
}

struct Edge {
  b2Vec2 a, b;
};

bool SameEdge(const Edge& e, b2Vec2 a, b2Vec2 b) {
  constexpr float kClose = 1e-6f;
  return (b2DistanceSquared(e.a, b) < kClose && b2DistanceSquared(e.b, a) < kClose) ||
         (b2DistanceSquared(e.a, a) < kClose && b2DistanceSquared(e.b, b) < kClose);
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
        const float side = std::atan2(n.y, n.x);
        n *= s.radius;
        DebugDraw::Line(World(c->xf_, a + n), World(c->xf_, b + n), color);
        DebugDraw::Line(World(c->xf_, a - n), World(c->xf_, b - n), color);
        // The caps: the half of each end circle that faces away from the other end.
        Arc(c->xf_, a, s.radius, side, b2_pi, 12, color);
        Arc(c->xf_, b, s.radius, side + b2_pi, b2_pi, 12, color);
      } else {
        for (int i = 0; i < s.pointCount; ++i) {
          const b2Vec2 a = s.points[static_cast<std::size_t>(i)];
          const b2Vec2 b = s.points[static_cast<std::size_t>((i + 1) % s.pointCount)];
          // The seams between the pieces of one outline are not part of it.
          bool seam = false;
          for (const PhysicsShape2D& o : c->shapes_) {
            if (&o == &s || o.type != PhysicsShapeType2D::Polygon) continue;
            for (int k = 0; k < o.pointCount && !seam; ++k)
              seam = SameEdge({o.points[static_cast<std::size_t>(k)],
                               o.points[static_cast<std::size_t>((k + 1) % o.pointCount)]},
                              a, b);
            if (seam) break;
          }
          if (!seam) DebugDraw::Line(World(c->xf_, a), World(c->xf_, b), color);
        }
      }
    }
  }
}

}  // namespace engine
