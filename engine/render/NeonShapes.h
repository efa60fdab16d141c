#pragma once
// Small neon vector shapes rasterised in code, for scenes and effects that have no drawn
// art: a flat dark fill, a bright outline and a soft outer glow, in one colour.
#include <memory>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A closed polygon in -1..1 coordinates (y up), drawn into a square texture of `pixels`
// a side; the sprite is one world unit across per `pixels` pixels-per-unit.
std::shared_ptr<const Sprite> MakeNeonPolygon(const std::vector<Vector2>& outline, Color color,
                                              int pixels = 128);
// A ring of the given radius and width (fractions of the half-size).
std::shared_ptr<const Sprite> MakeNeonRing(float radius, float width, Color color, int pixels = 128);

// Regular polygon / star outlines for the above.
std::vector<Vector2> RegularPolygon(int sides, float radius, float rotationDegrees = 0.0f);
std::vector<Vector2> Star(int points, float outer, float inner, float rotationDegrees = 0.0f);

}  // namespace engine
