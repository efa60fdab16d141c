#pragma once
// A 2D affine map (rotation, scale, shear, translation): x' = a*x + c*y + tx,
// y' = b*x + d*y + ty. Maps world or canvas positions to target pixels.
#include "engine/math/Vector2.h"

namespace engine {

struct Affine2D {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // This map after `first` (first applied first).
  Affine2D Then(const Affine2D& next) const {
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            next.a * tx + next.c * ty + next.tx,
            next.b * tx + next.d * ty + next.ty};
  }
  // The inverse map; the identity for a degenerate (non-invertible) map.
  Affine2D Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f || det != det) return {};
    const float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
  static Affine2D Translate(float x, float y) { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }
  static Affine2D Scale(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }
};

}  // namespace engine
