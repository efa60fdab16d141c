/*
 * Curves and gradients are both lists of keys on a time axis that are sorted on entry,
 * interpolated between neighbours and held flat outside the outer keys. The tests compare their
 * results with values worked out by hand, then try empty, single-key, NaN and out-of-range input.
 * The last one checks the conversion between float colours and bytes.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color32.h"
#include "engine/math/Gradient.h"

using engine::AnimationCurve;
using engine::Color;
using engine::Color32;
using engine::Gradient;
using engine::GradientAlphaKey;
using engine::GradientColorKey;
using engine::GradientMode;
using engine::Keyframe;

TEST(AnimationCurveTest, EaseInOutIsTheSmoothCubic) {
  const AnimationCurve curve = AnimationCurve::EaseInOut(0, 1, 1, 0);
  for (float t : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    // With flat tangents from 1 down to 0 the cubic is 1 - 3t² + 2t³; at t = 0.25 that is 1 -
    // 0.1875 + 0.03125 = 0.84375.
    EXPECT_NEAR(curve.Evaluate(t), 1 - 3 * t * t + 2 * t * t * t, 1e-6f) << t;
  }
}

// Uneven keys and tangents: the segment uses the out-tangent of its start key and the
// in-tangent of its end key, both scaled by the segment's length (0.7).
TEST(AnimationCurveTest, EvaluatesHermiteSegmentsWithScaledTangents) {
  const AnimationCurve curve{{0, 1, 0, -3}, {0.7f, 0.3f, -1.5f, -0.2f}, {1, 0, -0.1f, 0}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 0.3f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f);
  // s = 0.5: 0.5 * 1 + 0.125 * 0.7 * -3 + 0.5 * 0.3 - 0.125 * 0.7 * -1.5
  EXPECT_NEAR(curve.Evaluate(0.35f), 0.51875f, 1e-6f);
  // Second segment, s = 0.5, length 0.3: 0.15 + 0.125 * 0.3 * -0.2 + 0 - 0.125 * 0.3 * -0.1
  EXPECT_NEAR(curve.Evaluate(0.85f), 0.14625f, 1e-6f);
}

TEST(AnimationCurveTest, HoldsEndValuesAndHandlesDegenerateCurves) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 360);
  EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 90.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(-3.0f), 0.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(5.0f), 360.0f);
  // NaN fails every comparison, so it has to be caught explicitly; here it gives the first key's
  // value.
  EXPECT_FLOAT_EQ(linear.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);

  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_EQ(AnimationCurve{Keyframe(2, 7)}.Evaluate(100.0f), 7.0f);

  const float inf = std::numeric_limits<float>::infinity();
  // An infinite out-tangent makes the segment a step: it holds 1 right up to the next key, and the
  // key's own time already gives 5.
  const AnimationCurve step{{0, 1, 0, inf}, {1, 5, 0, 0}};
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, KeepsKeysInTimeOrder) {
  AnimationCurve curve{{1, 10}, {0, 0}};
  EXPECT_EQ(curve[0].time, 0.0f);
  EXPECT_EQ(curve.AddKey({0.5f, 3}), 1);
  // A time that is already taken is refused with -1 and the old key stays, so the length remains
  // 3.
  EXPECT_EQ(curve.AddKey({0.5f, 4}), -1);
  EXPECT_EQ(curve.length(), 3);
  // Moving the key at 0 to time 2 puts it behind 0.5 and 1. The returned index is its new place,
  // and indices held from before are stale.
  EXPECT_EQ(curve.MoveKey(0, {2, 20}), 2);
  EXPECT_EQ(curve[0].time, 0.5f);
  curve.RemoveKey(7);  // out of range: ignored
  EXPECT_EQ(curve.length(), 3);
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
  Gradient g;
  EXPECT_EQ(g.Evaluate(0.3f), Color::white);

  // Given out of time order on purpose; SetKeys has to sort them.
  const GradientColorKey colours[] = {{Color::blue, 1.0f}, {Color::red, 0.0f}, {Color::green, 0.5f}};
  const GradientAlphaKey alphas[] = {{1.0f, 0.2f}, {0.0f, 0.6f}};
  g.SetKeys(colours, alphas);
  // Alpha runs from 1 at 0.2 to 0 at 0.6, so at 0.25 it is 1 - 0.05 / 0.4 = 0.875, while colour is
  // halfway from red to green.
  EXPECT_EQ(g.Evaluate(0.25f), Color(0.5f, 0.5f, 0.0f, 0.875f));
  EXPECT_EQ(g.Evaluate(0.75f), Color(0.0f, 0.5f, 0.5f, 0.0f));
  EXPECT_EQ(g.Evaluate(0.1f), Color(0.8f, 0.2f, 0.0f, 1.0f));  // alpha held before its first key
  EXPECT_EQ(g.Evaluate(-1.0f), Color(1, 0, 0, 1));
  EXPECT_EQ(g.Evaluate(2.0f), Color(0, 0, 1, 0));
}

TEST(GradientTest, FixedModeTakesTheNextKey) {
  Gradient g;
  const GradientColorKey colours[] = {{Color::red, 0.25f}, {Color::green, 0.75f}};
  const GradientAlphaKey alphas[] = {{1.0f, 0.0f}};
  g.SetKeys(colours, alphas);
  g.mode = GradientMode::Fixed;
  EXPECT_EQ(g.Evaluate(0.1f), Color::red);
  // A key's own time still belongs to that key; just past it, the next one applies. After the last
  // key its colour holds.
  EXPECT_EQ(g.Evaluate(0.25f), Color::red);
  EXPECT_EQ(g.Evaluate(0.26f), Color::green);
  EXPECT_EQ(g.Evaluate(0.9f), Color::green);
}

TEST(ColorTest, ByteConversionClampsAndRoundsHalvesToEven) {
  // 0.00196078443 * 255 is exactly 0.5 in float and 0.00980392192 * 255 exactly 2.5.
  EXPECT_EQ(Color32(Color(0.00196078443f, 0.00980392192f, 1.5f, -0.2f)), Color32(0, 2, 255, 0));
  // NaN becomes 0. 0.5 * 255 = 127.5 goes to the even 128.
  EXPECT_EQ(Color32(Color(std::nanf(""), 0.5f, 1, 1)), Color32(0, 128, 255, 255));
  EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
}
