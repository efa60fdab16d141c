/*
 * Fixes the behaviour of the seeded random generator and of the noise function. The generator is
 * one shared state, so the tests that need a repeatable start call InitState first, and the order
 * of draws after it matters. The noise function takes no seed and must give the same value for the
 * same point.
 */
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/PerlinNoise.h"
#include "engine/platform/Random.h"

using engine::PerlinNoise;
using engine::Random;

namespace {

// Mixes four kinds of draw, so if one of them consumed a different amount of the sequence, the
// values after it would shift and the comparison would fail.
std::vector<float> Draw() {
  std::vector<float> out;
  for (int i = 0; i < 20; ++i) {
    out.push_back(static_cast<float>(Random::Range(0, 1000)));
    out.push_back(Random::Range(-5.0f, 5.0f));
    out.push_back(Random::InsideUnitCircle().x);
    out.push_back(Random::Value());
  }
  return out;
}

}  // namespace

TEST(RandomTest, TheSameSeedRepeatsTheSequence) {
  Random::InitState(42);
  const std::vector<float> first = Draw();
  Random::InitState(42);
  EXPECT_EQ(Draw(), first);
  Random::InitState(43);
  EXPECT_NE(Draw(), first);
}

// Scripted runs and their recorded results rely on these exact values staying the same
// across builds, compilers and standard libraries.
TEST(RandomTest, ASeedGivesTheSameValuesOnEveryBuild) {
  Random::InitState(12345);
  std::vector<int> ints;
  ints.reserve(5);
  for (int i = 0; i < 5; ++i) ints.push_back(Random::Range(0, 100));
  // Rewinds to the same start, so unit comes from the same place as the first integer. The two
  // agree: 0.53889 of 100 is 53.889, cut to 53.
  Random::InitState(12345);
  const float unit = Random::Value();
  EXPECT_EQ(ints, (std::vector<int>{53, 58, 47, 94, 29}));
  EXPECT_EQ(unit, 0.538890779f);
}

TEST(RandomTest, IntRangesExcludeTheMaximum) {
  Random::InitState(7);
  // An empty or reversed integer range gives back the first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, -3), 5);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // -3 to 2 are six values, and 2000 draws make missing one practically impossible.
  EXPECT_EQ(seen.size(), 6u);
  for (int i = 0; i < 100; ++i) {
    const int v = Random::Range(INT_MIN, INT_MAX);  // a span that does not fit an int
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(RandomTest, FloatRangesStayInsideBothEnds) {
  Random::InitState(9);
  for (int i = 0; i < 5000; ++i) {
    // Neither bound is exact in binary, so rounding in the scaling could step past an end.
    const float v = Random::Range(0.1f, 0.7f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.7f);
    // Unlike the integer form, a reversed float range still draws between the two bounds.
    const float reversed = Random::Range(3.0f, -3.0f);
    ASSERT_GE(reversed, -3.0f);
    ASSERT_LE(reversed, 3.0f);
    const float u = Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    const auto p = Random::InsideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  // The span would be 6e38, above the float maximum of about 3.4e38, so a plain subtraction gives
  // infinity.
  const float wide = Random::Range(-3e38f, 3e38f);  // the span overflows a float
  EXPECT_TRUE(std::isfinite(wide));
}

TEST(PerlinNoiseTest, SmoothDeterministicAndInsideZeroToOne) {
  float lowest = 1.0f;
  float highest = 0.0f;
  // Uneven steps keep most samples off whole coordinates, where the noise is flat at 0.5.
  for (float x = -20.0f; x < 20.0f; x += 0.37f) {
    for (float y = -20.0f; y < 20.0f; y += 0.41f) {
      const float n = PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      ASSERT_NEAR(PerlinNoise(x + 0.001f, y), n, 0.01f) << x << "," << y;  // continuous
      lowest = std::min(lowest, n);
      highest = std::max(highest, n);
    }
  }
  EXPECT_LT(lowest, 0.3f);  // it does vary
  EXPECT_GT(highest, 0.7f);
  EXPECT_EQ(PerlinNoise(3.3f, -1.7f), PerlinNoise(3.3f, -1.7f));
  // Gradient noise is zero at whole coordinates, which lands in the middle of the 0 to 1 range.
  EXPECT_EQ(PerlinNoise(4.0f, 9.0f), 0.5f);
  // The pattern repeats every 256 units; 257.25 is exact in a float, so nothing is lost in the
  // sum.
  EXPECT_FLOAT_EQ(PerlinNoise(1.25f + 256.0f, 2.5f), PerlinNoise(1.25f, 2.5f));
  // A coordinate that is not a number gives the middle value instead of spreading NaN.
  EXPECT_EQ(PerlinNoise(1e30f, NAN), 0.5f);
  const float far = PerlinNoise(3e9f, -3e9f);  // beyond int range: no overflow
  EXPECT_GE(far, 0.0f);
}
