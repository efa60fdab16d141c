/*
 * Covers the general helpers: random enum members, colour parsing, placeholder counting, text and
 * byte conversion, dates, near equality, angles and curves, a camera zoom step, colour bytes and
 * layer masks. Most checks are tables of inputs and expected results run through a loop. Bad input
 * is expected to give a fixed fallback instead of an exception, such as white for a colour or the
 * minimum date. Where a helper also reports through the log, a LogCapture made before the call
 * collects the messages.
 */
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/DataTable/Enum/EnumNames.h"
#include "game/HalcyFramework/Utils/ColorDeconstructs.h"
#include "game/HalcyFramework/Utils/LayerMaskExtensions.h"

using engine::Color;
using engine::LogCapture;
using engine::LogType;
using engine::Vector2;
using engine::Vector3;

namespace {
// The values have gaps and are not in declaration order, so a picker that cast a random index to
// the enum would produce values that are no member.
enum class Shape { Circle = 20, Square = 10, Star = 30 };
}  // namespace

template <>
struct EnumMembers<Shape> {
  // The specialization supplies the member list that GetRandomEnum needs for this enum. The array
  // is static, so the returned span stays valid after the call.
  static std::span<const EnumMember<Shape>> Members() {
    static constexpr EnumMember<Shape> members[] = {
        {"Circle", Shape::Circle}, {"Square", Shape::Square}, {"Star", Shape::Star}};
    return members;
  }
};

TEST(HalcyUtils, GetRandomEnumPicksEveryMember) {
  engine::Random::InitState(3);
  std::set<Shape> seen;
  // One hundred even draws over three members practically cannot miss one, and the seed keeps the
  // outcome repeatable.
  for (int i = 0; i < 100; ++i) seen.insert(HalcyUtils::GetRandomEnum<Shape>());
  EXPECT_EQ(seen, (std::set<Shape>{Shape::Square, Shape::Circle, Shape::Star}));
}

TEST(HalcyUtils, HexColorReadsHtmlColourTexts) {
  struct Case {
    const char* text;
    Color colour;
  };
  // Short forms double each digit: #F80 means FF 88 00, and 0x88 is 136. A fourth digit or pair is
  // alpha, which is otherwise fully opaque.
  const Case cases[] = {
      {"#FF000080", Color(1, 0, 0, 128.0f / 255.0f)},
      {"#00ff00", Color(0, 1, 0, 1)},
      {"#F80", Color(1, 136.0f / 255.0f, 0, 1)},
      {"#F808", Color(1, 136.0f / 255.0f, 0, 136.0f / 255.0f)},
      {"Red", Color(1, 0, 0, 1)},
      {"teal", Color(0, 128.0f / 255.0f, 128.0f / 255.0f, 1)},
  };
  for (const Case& c : cases) {
    // A fresh capture for each text keeps messages from an earlier one out of this check.
    LogCapture capture;
    EXPECT_EQ(HalcyUtils::HexColor(c.text), c.colour) << c.text;
    EXPECT_TRUE(capture.Messages().empty()) << c.text;
  }
  // The rejected texts have a wrong digit count, non-hex digits, a missing # or an unknown name.
  // Each gives opaque white and an error quoting the text.
  for (const char* bad : {"zz", "#12", "#GG0000", "FF0000", "", "#1234567"}) {
    LogCapture capture;
    EXPECT_EQ(HalcyUtils::HexColor(bad), Color(1, 1, 1, 1)) << bad;
    EXPECT_TRUE(
        capture.Contains(LogType::Error, std::string("[EngineExtension::HexColor]invalid hex code - ") + bad))
        << bad;
  }
}

TEST(HalcyUtils, CountUniquePlaceholders) {
  struct Case {
    const char* format;
    int count;
  };
  // Distinct indices are counted, so {0} and {0:#,##0} are one. Doubled braces get no special
  // treatment and {{0}} counts, while a space after the index or a missing closing brace does not.
  const Case cases[] = {
      {"{0} and {1} then {0:#,##0}", 2}, {"{a} {b}", 0}, {"", 0},
      {"{0:0.##}% {2} {10}", 3},         {"{{0}}", 1},   {"{0 } {1", 0},
      {"{99999999999} {3}", 1},  // an index past int32 does not count
  };
  for (const Case& c : cases) EXPECT_EQ(HalcyUtils::CountUniquePlaceholders(c.format), c.count) << c.format;
}

TEST(HalcyUtils, TextBytesAndDates) {
  std::string text = "\xED\x95\x9C\xEA\xB8\x80 ok";  // Korean and ASCII
  auto bytes = HalcyUtils::GetStringToBytes(text);
  EXPECT_EQ(bytes.size(), text.size());
  EXPECT_EQ(HalcyUtils::ByteToString(bytes), text);
  // Each byte that is not valid UTF-8 becomes its own U+FFFD: one for FF, two for the overlong C0
  // 80 and three for the surrogate ED A0 80. The expected literal is split before "b" because b is
  // a hex digit and would be swallowed by the \xBD escape.
  EXPECT_EQ(HalcyUtils::ByteToString({'a', 0xFF, 'b', 0xC0, 0x80, 0xED, 0xA0, 0x80}),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(HalcyUtils::ByteToString({0xE2, 0x82}), "\xEF\xBF\xBD\xEF\xBF\xBD");  // cut short

  EXPECT_EQ(HalcyUtils::GetDateTimeFromString(""), engine::DateTime::MinValue());
  EXPECT_EQ(HalcyUtils::GetDateTimeFromString("not a date"), engine::DateTime::MinValue());
  EXPECT_EQ(HalcyUtils::GetDateTimeFromString("2024-05-06 07:08:09"), engine::DateTime(2024, 5, 6, 7, 8, 9));
}

TEST(HalcyUtils, NearEqualityAnglesAndCurves) {
  // At 1000 the tolerance lies between 0.0005 and 0.01. Floats there are about 0.00006 apart, so
  // the first pair really are different numbers.
  EXPECT_TRUE(HalcyUtils::isSame(1000.0f, 1000.0005f));
  EXPECT_FALSE(HalcyUtils::isSame(1000.0f, 1000.01f));
  EXPECT_TRUE(HalcyUtils::isSame(0.0f, 0.0f));
  EXPECT_FALSE(HalcyUtils::isSame(Vector3(1, 2, 3), Vector3(1, 2, 3.1f)));
  EXPECT_TRUE(HalcyUtils::isSame(Vector2(1, 2), Vector2(1, 2)));

  EXPECT_NEAR(HalcyUtils::GetAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
  EXPECT_EQ(HalcyUtils::GetAngle(Vector2(0, 0), Vector2(0, 1)), 0.0f);  // zero length
  struct Case {
    Vector2 start, end;
    float angle;
  };
  // The angle is measured from the vertical and takes the sign of the horizontal step, whether the
  // path goes up or down: (2, 1) gives atan(2 / 1) = 63.43 degrees.
  const Case cases[] = {
      {{0, 0}, {1, 1}, 45.0f},      // up and right
      {{0, 0}, {2, 1}, 63.43495f},  // flatter up and right
      {{0, 0}, {-1, 1}, -45.0f},    // up and left
      {{0, 0}, {1, -1}, 45.0f},     // down and right
      {{0, 0}, {-1, -1}, -45.0f},   // down and left
      {{0, 0}, {-1, 0}, -90.0f},    // level to the left
      {{0, 0}, {1, 0}, 90.0f},      // level to the right
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(HalcyUtils::GetParabolaAngle(c.start, c.end), c.angle, 1e-3f) << c.end.x << "," << c.end.y;
  }
  // Level to the right: angle 90, so the control point sits one rate-scaled half
  // distance above the midpoint.
  Vector2 control = HalcyUtils::GetMiddleCorrectionPoint(Vector2(0, 0), Vector2(4, 0), 0.5f);
  EXPECT_NEAR(control.x, 2.0f, 1e-5f);
  EXPECT_NEAR(control.y, 1.0f, 1e-5f);
  // Coinciding points have no direction; the result must be the point itself, not NaN.
  Vector2 same = HalcyUtils::GetMiddleCorrectionPoint(Vector2(3, 3), Vector2(3, 3), 1.0f);
  EXPECT_EQ(same, Vector2(3, 3));

  // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so y = 0.5 x 2 = 1 and x = 0.5 x 1 + 0.25 x 2 =
  // 1.
  Vector3 mid = HalcyUtils::GetBezierVector3(Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0), 0.5f);
  EXPECT_NEAR(mid.x, 1.0f, 1e-6f);
  EXPECT_NEAR(mid.y, 1.0f, 1e-6f);
  // A t past 1 is held at 1, which is the end point.
  EXPECT_EQ(HalcyUtils::GetBezierVector3(Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0), 7.0f),
            Vector3(2, 0, 0));
}

TEST(HalcyUtils, ZoomCameraStepsAlongTheCurve) {
  // A straight curve returns its input, so half of the duration gives a weight of exactly one
  // half.
  engine::AnimationCurve linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
  Vector3 reported;
  bool running = false;
  auto report = [&](Vector3 p, bool r) {
    reported = p;
    running = r;
  };
  EXPECT_TRUE(HalcyUtils::ZoomCamera(Vector3(0, 0, -10), 0.5f, linear, 1.0f, 4.0f, Vector3(0, 0, -10),
                                     Vector3(2, 2, 0), report));
  EXPECT_TRUE(running);
  EXPECT_NEAR(reported.x, 1.0f, 1e-4f);
  EXPECT_NEAR(reported.z, -9.0f, 1e-4f);  // -10 + (-10 + 0.5 x 4 + 10) x 0.5
  // Once the elapsed time reaches the duration the step returns false, and the callback gets
  // running = false together with (0, 0, -10) instead of the zoomed position.
  EXPECT_FALSE(HalcyUtils::ZoomCamera(Vector3(0, 0, -10), 1.0f, linear, 1.0f, 4.0f, Vector3(0, 0, -10),
                                      Vector3(2, 2, 0), report));
  EXPECT_FALSE(running);
  EXPECT_EQ(reported, Vector3(0, 0, -10));
}

TEST(HalcyUtils, MaxColourBytesAndLayerMasks) {
  EXPECT_EQ(HalcyUtils::Max(BigDouble(3), BigDouble(5)), BigDouble(5));
  EXPECT_EQ(HalcyUtils::Max(BigDouble(5), BigDouble(3)), BigDouble(5));
  EXPECT_TRUE(BigDouble::IsNaN(HalcyUtils::Max(BigDouble::NaN, BigDouble(3))));  // neither is greater

  struct Case {
    float channel;
    int byte;
  };
  // Channels are clamped to 0..1 and rounded, not truncated: 0.5 x 255 = 127.5 gives 128. NaN
  // passes no ordinary range comparison, so it needs its own expected result, 0.
  for (const Case& c : {Case{0.5f, 128}, Case{1.2f, 255}, Case{-0.1f, 0}, Case{1.0f, 255}, Case{0.0f, 0},
                        Case{std::nanf(""), 0}}) {
    EXPECT_EQ(ColorDeconstructs::ToByte(c.channel), c.byte) << c.channel;
  }
  int r, g, b, a;
  ColorDeconstructs::Deconstruct(Color(0.5f, 1.2f, 0.0f, 0.25f), r, g, b, a);
  EXPECT_EQ(r, 128);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(a, 64);

  EXPECT_TRUE(LayerMaskExtensions::Contains(0b1010, 1));
  EXPECT_FALSE(LayerMaskExtensions::Contains(0b1010, 2));
  EXPECT_TRUE(LayerMaskExtensions::Contains(0b1010, 33));  // layer mod 32
  // INT32_MIN has just the sign bit set, which must count as layer 31.
  EXPECT_TRUE(LayerMaskExtensions::Contains(INT32_MIN, 31));
}
