#include "game/HalcyFramework/Utils/BigIntegerExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/Log.h"

using engine::BigInteger;

TEST(BigIntegerExtensions, MultiplyScalesByRoundedThousandthsAndTruncates) {
  struct Case {
    const char* value;
    float factor;
    const char* result;
  };
  // Factors whose x1000 is exact in float, so the halves really are halves.
  const Case cases[] = {
      {"1000", 1.5f, "1500"},
      {"1000", 0.0625f, "62"},   // 62.5 -> 62, the even neighbour
      {"1000", 0.1875f, "188"},  // 187.5 -> 188
      {"1000", -0.0625f, "-62"},
      {"1000", 0.0004f, "0"},  // below half a thousandth scales to nothing
      {"-7", 1.5f, "-10"},     // -10.5 truncates toward zero
      {"7", -1.5f, "-10"},
      {"999", 0.001f, "0"},
      {"123456789012345678901234567890", 2.0f, "246913578024691357802469135780"},
      {"123456789012345678901234567890", 0.0f, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BigIntegerExtensions::Multiply(BigInteger(c.value), c.factor).ToString(), c.result)
        << c.value << " x " << c.factor;
  }
}

TEST(BigIntegerExtensions, MultiplyGuardsFactorsBeyondAnyInteger) {
  EXPECT_EQ(BigIntegerExtensions::Multiply(BigInteger(5), std::numeric_limits<float>::quiet_NaN()).ToString(),
            "0");
  // Saturates rather than being undefined: the factor becomes INT64_MAX thousandths.
  EXPECT_EQ(
      BigIntegerExtensions::Multiply(BigInteger(1000), std::numeric_limits<float>::infinity()).ToString(),
      "9223372036854775807");
}

TEST(BigIntegerExtensions, MultiplyLogsTheProduct) {
  engine::LogCapture capture;
  BigIntegerExtensions::Multiply(BigInteger("1234567"), 1.5f);
  BigIntegerExtensions::Multiply(BigInteger(0), 0.1f);  // zero prints as nothing under "#,###"
  BigIntegerExtensions::Multiply(BigInteger("-12345678901234567890"), -0.25f);
  const auto messages = capture.Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].type, engine::LogType::Info);
  EXPECT_EQ(messages[0].text, "1,234,567 x 1.5 = 1,851,850");
  EXPECT_EQ(messages[1].text, " x 0.1 = ");
  EXPECT_EQ(messages[2].text, "-12,345,678,901,234,567,890 x -0.25 = 3,086,419,725,308,641,972");
}
