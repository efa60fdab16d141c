#pragma once
// Small helpers the enemy kinds share: planar offsets, turning a direction, the rotation-speed
// pick, and a smooth 2D noise in 0..1 for the wander.
#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kind {

inline engine::Vector3 Planar(engine::Vector3 from, engine::Vector3 to) {
  return {to.x - from.x, to.y - from.y, 0.0f};
}
inline float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline engine::Vector3 Normalized(engine::Vector3 v) {
  const float l = Length(v);
  return l <= 1e-5f ? engine::Vector3{} : engine::Vector3{v.x / l, v.y / l, 0.0f};
}
inline engine::Vector3 Turned(engine::Vector3 v, float degrees) {
  const float r = degrees * 0.017453292f;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r), 0.0f};
}
// Half the time a clockwise spin, half the time counter-clockwise.
float PickRotationSpeed(engine::Vector2 positive, engine::Vector2 negative);
// Smooth value noise over the plane, 0..1.
float Noise(float x, float y);

}  // namespace kind
