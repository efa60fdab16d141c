#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;  // -tiny + 360 can round up to 360
  return d;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
  const float mag = axis.magnitude();
  if (mag < Vector3::kEpsilon) return identity;
  const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half) / mag;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  // Applied to a vector right to left: z, then x, then y.
  return AngleAxis(yDegrees, Vector3::up) * AngleAxis(xDegrees, Vector3::right) *
         AngleAxis(zDegrees, Vector3::forward);
}

Quaternion operator*(Quaternion l, Quaternion r) {
  return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
          l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  // v' = v + 2w (u x v) + 2 u x (u x v), u the vector part.
  const Vector3 u(q.x, q.y, q.z);
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
  return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float mag = std::sqrt(Dot(q, q));
  if (mag < Mathf::Epsilon) return identity;
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Vector3 Quaternion::eulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz; m12 = -sin(x).
  // Rotation matrix entries of R = Ry * Rx * Rz; m12 = -sin(x), (m02, m22) = cos(x) (sin y, cos y).
  const float m12 = 2.0f * (y * z - w * x);
  const float m02 = 2.0f * (x * z + w * y);
  const float m22 = 1.0f - 2.0f * (x * x + y * y);
  const float ex = std::asin(Mathf::Clamp(-m12, -1.0f, 1.0f));
  float ey;
  float ez;
  if (m02 * m02 + m22 * m22 > 1e-10f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // Gimbal lock: x is +-90 degrees and only y - z (or y + z) is defined; put it all in y.
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0.0f;
  }
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
          WrapDegrees(ez * Mathf::Rad2Deg)};
}

}  // namespace engine
