#pragma once
// Distances between stored shapes that Box2D's b2Distance does not give: the signed
// separation of two shapes (negative by the overlap depth) and the closest point of a
// shape to a point.
#include <box2d/b2_math.h>

#include "engine/physics/PhysicsShape2D.h"

namespace engine {

// Surface-to-surface separation, skin radii included; negative when the shapes overlap,
// by the depth of the overlap (the shortest push that parts them). pa and pb receive
// the nearest surface points when the shapes are apart.
float SignedShapeDistance(const PhysicsShape2D& a, const b2Transform& xa, const PhysicsShape2D& b,
                          const b2Transform& xb, b2Vec2* pa, b2Vec2* pb);

// The point of the shape (skin included) nearest to p, and its distance (0 inside).
b2Vec2 ClosestShapePoint(const PhysicsShape2D& s, const b2Transform& xf, b2Vec2 p, float* distance);

}  // namespace engine
