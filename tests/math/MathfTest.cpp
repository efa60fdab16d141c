/*
 * Pins Mathf's scalar helpers at the inputs where their behaviour changes: ties, integer limits,
 * wrap points, equal interpolation ends and the neighbourhood of zero. The tests share no fixture
 * or state, so each can be read and run alone. Exact comparison is used where the result must be
 * one specific value, and a float tolerance where arithmetic may leave a rounding error.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using engine::Mathf;

TEST(MathfTest, RoundsHalvesToEven) {
  struct Case {
    float in, out;
  };
  for (const Case c : {Case{0.5f, 0.0f}, Case{1.5f, 2.0f}, Case{2.5f, 2.0f}, Case{-2.5f, -2.0f},
                       Case{-3.5f, -4.0f}, Case{2.4f, 2.0f}, Case{2.6f, 3.0f}}) {
    // Adding a half and taking the floor would fail here: 0.5 would give 1 and 2.5 would give 3.
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
}

TEST(MathfTest, IntegerConversionsSaturateAndMapNaNToZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Mathf::RoundToInt(nan), 0);
  // Converting an out-of-range float to int is undefined in C++, so the limit has to be applied
  // before the cast.
  EXPECT_EQ(Mathf::FloorToInt(3e9f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::CeilToInt(-3e9f), std::numeric_limits<int>::min());
  EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), std::numeric_limits<int>::max());
  // 2^31 itself does not fit; the largest float below it does.
  EXPECT_EQ(Mathf::FloorToInt(2147483648.0f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::FloorToInt(2147483520.0f), 2147483520);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfTest, WrapsAndBouncesAngles) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
  // A plain fmod would keep the sign and return -1; the result must lie in [0, 3).
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  // The full period is 4, so 3.5 is on the way back: 4 - 3.5 = 0.5.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(1.25f, 2.0f), 1.25f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  // A half turn could be either sign; it is reported as +180, also after the extra full turn in
  // 540.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
}

TEST(MathfTest, InterpolationHelpersClampAndNeverDivideByZero) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // Equal ends would make this 0 / 0, so they need a branch of their own.
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);  // no overshoot
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.3f), -0.3f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // A gap of 0.5 passes at a million while 1e-5 fails at 1, which no fixed tolerance can satisfy.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
  float velocity = 0.0f;
  float value = 0.0f;
  float previous = value;
  // 200 steps of 0.02 cover 4 time units, over 13 smoothing times of 0.3. The velocity is carried
  // from call to call by reference.
  for (int i = 0; i < 200; ++i) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 0.02f);
    ASSERT_LE(value, 10.0f);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);

  // The speed limit caps the step.
  velocity = 0.0f;
  const float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 2.0f, 0.1f);
  EXPECT_LE(limited, 2.0f * 0.1f + 1e-4f);
}
