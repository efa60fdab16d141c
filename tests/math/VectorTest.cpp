/*
 * Pins the contracts of the vector types: how close counts as equal, what happens to vectors too
 * short to have a direction, the sign of angles, and what conversions keep. The later tests
 * compare vectors with the same tolerant operator== that the first one fixes, so changing that
 * tolerance also changes what they accept.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector4;

// Layout adapters restore a value only while the live one still equals theirs, within a
// squared difference of 1e-10: a distance of 0.9e-5 is equal, 1.1e-5 is not.
TEST(VectorTest, EqualityUsesSquaredDistanceTolerance) {
  EXPECT_TRUE(Vector2(1.0f, 2.0f) == Vector2(1.0f + 0.9e-5f, 2.0f));
  EXPECT_TRUE(Vector2(1.0f, 2.0f) != Vector2(1.0f + 1.1e-5f, 2.0f));
  EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(0.6e-5f, 0.6e-5f, 0.0f));     // 0.72e-10
  // Each axis alone is within tolerance; it is the sum of the three squares that is too large. A
  // comparison axis by axis would wrongly call these equal.
  EXPECT_TRUE(Vector3(0, 0, 0) != Vector3(0.6e-5f, 0.6e-5f, 0.6e-5f));  // 1.08e-10
  EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000005f));
}

TEST(VectorTest, NormalizingATinyVectorGivesZero) {
  // Dividing by the length would give a unit vector here, so short lengths must be caught before
  // the division.
  EXPECT_EQ(Vector2(1e-6f, 0.0f).normalized(), Vector2::zero);
  EXPECT_EQ(Vector3(3.0f, 0.0f, 4.0f).normalized(), Vector3(0.6f, 0.0f, 0.8f));
  EXPECT_EQ(Vector3(0.0f, 1e-6f, 0.0f).normalized(), Vector3::zero);
}

TEST(VectorTest, AnglesAreInDegreesAndSignedCounterClockwise) {
  EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right, Vector2::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
  // A zero vector has no direction; the angle is 0 and not NaN.
  EXPECT_EQ(Vector2::Angle(Vector2::zero, Vector2::up), 0.0f);
  EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(-1, 0, 0)), 180.0f, 1e-4f);
}

TEST(VectorTest, MoveTowardsStopsAtTheTarget) {
  // The target is 5 away, so a step of 1 covers a fifth of (3, 4).
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 1.0f), Vector2(0.6f, 0.8f));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10.0f), Vector2(3, 4));
  // Start and target coincide, so the distance is zero and must not be divided by.
  EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 1.0f), Vector3(1, 1, 1));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2.0f), Vector3(0, 2, 0));
}

TEST(VectorTest, ConversionsDropOrZeroTheExtraAxes) {
  // These initialisations compile only while the conversions stay implicit.
  const Vector3 v3 = Vector2(1, 2);
  EXPECT_EQ(v3.z, 0.0f);
  const Vector2 v2 = Vector3(1, 2, 3);
  EXPECT_EQ(v2, Vector2(1, 2));
  const Vector2 fromInt = Vector2Int(3, -4);
  EXPECT_EQ(fromInt, Vector2(3, -4));
  // Ties go to the even neighbour on both axes, as in Mathf::RoundToInt.
  EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
}
