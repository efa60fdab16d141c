/*
 * Value type for 2D arithmetic, where the compound operators are written in terms of the binary
 * ones. The functions that divide by a vector's own length first rule out a zero one, while the
 * plain / operators do not check. Limit tests compare squared lengths, so a square root is taken
 * only when a vector really has to be rescaled.
 */
#pragma once
// A 2D vector of floats. == and != compare within a squared distance of 1e-10, as game
// code expects of vectors (exact float equality would make restored values look changed).
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
  // Used both as the shortest length normalized() accepts and as the distance within which vectors
  // are equal.
  static constexpr float kEpsilon = 0.00001f;
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  // Vector2 is incomplete inside its own body, so the constants are only declared here and get
  // their constexpr definitions after the struct.
  static const Vector2 zero, one, up, down, left, right;

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // The zero vector when the length is 1e-5 or less.
  Vector2 normalized() const {
    const float mag = magnitude();
    return mag > kEpsilon ? Vector2(x / mag, y / mag) : Vector2();
  }
  void Normalize() { *this = normalized(); }

  // Any index other than 0 yields y; there is no range check.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float d) { return *this = *this * d; }
  Vector2& operator/=(float d) { return *this = *this / d; }

  // Not transitive, so unsuitable for keys: x values 0, 0.8e-5 and 1.6e-5 match pairwise in
  // sequence, but the first and last differ. From 128 upward neighbouring floats are over 1e-5
  // apart, so the test becomes exact. A vector holding NaN does not equal itself.
  friend bool operator==(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < kEpsilon * kEpsilon;
  }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
  // fmin and fmax return the other operand when one is NaN.
  static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float sqDist = d.sqrMagnitude();
    // The sign test matters because squaring would hide it: a negative step moves away from
    // target. The zero test avoids 0 / 0 when both points coincide. From (0, 0) to (3, 4) a step
    // of 2 gives (1.2, 1.6), and a step of 5 returns target exactly.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    const float dist = std::sqrt(sqDist);
    return current + d / dist * maxDistanceDelta;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
  }
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // Unsigned angle in degrees, 0 when either vector is (near) zero.
  static float Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the ratio slightly past 1, for which acos returns NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  // Counter-clockwise positive.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The z of the cross product supplies the sign: (1, 0) to (0, -1) gives -1, hence -90. Sign(0)
    // is 1, so exactly opposite vectors give +180.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
