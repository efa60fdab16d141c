/*
 * Pins the conventions that rotations and matrices must agree on: angles in degrees, the Euler
 * order, the range of angles read back, the order inside TRS and the results for degenerate input.
 * Most checks push a vector through a rotation or matrix and compare it with a hand-computed one.
 * Vector comparison here goes through the tolerant operator== of Vector3, so small trigonometric
 * errors do not fail a test.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

TEST(QuaternionTest, RotatesVectorsCounterClockwiseAboutZ) {
  EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
  EXPECT_EQ(Quaternion::Euler(0, 0, 180) * Vector3(1, 2, 0), Vector3(-1, -2, 0));
  // The axis has length 5, yet the turn is the same as about a unit z axis, so the axis has to be
  // normalised first.
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3(0, 0, 5)) * Vector3::up, Vector3::left);
  // A zero axis gives no direction to turn about, and the answer is no rotation.
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity);
}

// z applies first, then x, then y: rotating right by z 90 gives up, and y about up keeps it.
// With y first, right would go to back and stay there.
TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  EXPECT_EQ(Quaternion::Euler(0, 90, 90) * Vector3::right, Vector3::up);
  // z takes right to up, then x takes up to forward. With x first, right would stay put and end as
  // up.
  EXPECT_EQ(Quaternion::Euler(90, 0, 90) * Vector3::right, Vector3::forward);
}

TEST(QuaternionTest, EulerAnglesReadBackTheSameRotation) {
  // An x of 90 or -90 is gimbal lock: y and z then turn about the same line, so many angle triples
  // describe one rotation.
  const Vector3 cases[] = {{0, 0, 30},  {10, 20, 30},  {-45, 170, 300},
                           {90, 30, 0}, {-90, 10, 20}, {0, 0, -90}};
  for (const Vector3& e : cases) {
    const Quaternion q = Quaternion::Euler(e);
    const Vector3 back = q.eulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(back[axis], 0.0f);
      EXPECT_LT(back[axis], 360.0f);
    }
    // The rotations are compared, not the angles, because the triple read back may differ from the
    // one put in.
    EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(back)), 0.05f) << e.x << " " << e.y << " " << e.z;
  }
  EXPECT_NEAR(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270.0f, 1e-3f);
}

TEST(QuaternionTest, InverseUndoesAndAngleMeasuresTheDifference) {
  const Quaternion q = Quaternion::Euler(12, -40, 77);
  EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::identity);
  EXPECT_EQ(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 70)), 60.0f, 1e-3f);
  // -q is the same rotation, though not the same quaternion.
  const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
  // The dot product of q and -q is -1, so the angle has to come from its absolute value.
  EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
  EXPECT_NE(q, negated);
}

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
  const Matrix4x4 m = Matrix4x4::TRS({10, 20, 0}, Quaternion::Euler(0, 0, 90), {2, 3, 1});
  // (1, 1) scaled to (2, 3), rotated to (-3, 2), moved to (7, 22).
  EXPECT_EQ(m.MultiplyPoint3x4({1, 1, 0}), Vector3(7, 22, 0));
  EXPECT_EQ(m.MultiplyPoint({1, 1, 0}), Vector3(7, 22, 0));
  // Directions are scaled and rotated but not moved.
  EXPECT_EQ(m.MultiplyVector({1, 1, 0}), Vector3(-3, 2, 0));
  // Only the scale changes volume: 2 * 3 * 1 = 6.
  EXPECT_NEAR(m.determinant(), 6.0f, 1e-4f);
}

TEST(Matrix4x4Test, InverseRoundTripsPointsAndSingularGivesZero) {
  // The negative z scale mirrors the space, giving a determinant of 0.5 * 4 * -2 = -4, so the
  // inverse must cope with more than rotations.
  const Matrix4x4 m = Matrix4x4::TRS({-3, 5, 2}, Quaternion::Euler(20, 30, 40), {0.5f, 4, -2});
  const Matrix4x4 inv = m.inverse();
  const Vector3 p(1.5f, -2.0f, 7.0f);
  EXPECT_EQ(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
  const Matrix4x4 product = m * inv;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
  }
  // A zero scale on one axis cannot be undone; the result is the zero matrix instead of
  // infinities.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
  Matrix4x4 m = Matrix4x4::identity;
  // The bottom row now yields w = 2. MultiplyPoint halves the result, while MultiplyPoint3x4
  // ignores that row.
  m(3, 3) = 2.0f;
  EXPECT_EQ(m.MultiplyPoint({2, 4, 6}), Vector3(1, 2, 3));
  EXPECT_EQ(m.MultiplyPoint3x4({2, 4, 6}), Vector3(2, 4, 6));
}
