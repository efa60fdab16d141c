#pragma once
// One collision shape of a collider as the physics world stores it: a Box2D circle or
// convex polygon in the collider's frame, with the owning transform's world scale
// already applied, plus the kind and points it is read back as.
#include <array>
#include <cstdint>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace engine {

// The read-back kinds of a shape.
enum class PhysicsShapeType2D : std::int32_t { Circle = 0, Capsule = 1, Polygon = 2, Edges = 3 };

// What every step reads (the box, the proxy and a circle) comes first, so a circle's step
// touches one cache line of it.
struct PhysicsShape2D {
  PhysicsShapeType2D type = PhysicsShapeType2D::Circle;
  bool isCircle = true;  // which of the two Box2D shapes below is used
  int proxyId = -1;      // in the broad phase of the collider's layer
  b2AABB box{};          // world box at the last synced pose (as placed, for a lone circle)
  b2CircleShape circle;
  b2PolygonShape polygon;
  // Read-back points: circle centre, capsule end centres, polygon vertices.
  std::array<b2Vec2, b2_maxPolygonVertices> points{};
  int pointCount = 0;
  float radius = 0.0f;

  const b2Shape& shape() const {
    return isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(polygon);
  }

  static PhysicsShape2D MakeCircle(b2Vec2 centre, float radius);
  // A convex polygon of 3..8 points; edgeRadius 0 keeps Box2D's polygon skin.
  static PhysicsShape2D MakePolygon(const b2Vec2* input, int inputCount, float edgeRadius);
  // A capsule between two end centres; equal ends make it a circle.
  static PhysicsShape2D MakeCapsule(b2Vec2 a, b2Vec2 b, float radius);
};

// A collider's shapes as read back: kinds, radii and vertices in the collider's frame,
// and the frame as a local-to-world matrix. Reused between calls.
struct PhysicsShapeGroup2D {
  struct Shape {
    PhysicsShapeType2D type;
    float radius;
    int vertexStart;
    int vertexCount;
  };
  std::vector<Shape> shapes;
  std::vector<Vector2> vertices;
  Matrix4x4 localToWorldMatrix = Matrix4x4::identity;

  void Clear() {
    shapes.clear();
    vertices.clear();
    localToWorldMatrix = Matrix4x4::identity;
  }
};

}  // namespace engine
