/*
 * Takes records through JSON text and back, then compares their encoded bytes, which exposes
 * rounding that a tolerant field comparison would let pass. It also pins the JSON layout and the
 * map keys that are refused.
 */
#include <gtest/gtest.h>

#include "game/DataTable/Format/RecordCodec.h"
#include "game/DataTable/Format/RecordJson.h"

namespace {

struct Balance {
  std::int32_t id = 0;
  BigDouble value;
  float rate = 0.0f;
  OrderedMap<std::int32_t, std::int64_t> times;
  HALCY_RECORD_FIELDS(Balance, id, value, rate, times)
};

TEST(RecordJson, JsonRoundTripKeepsTheEncodedBytes) {
  // Values whose plain-number form would round are written as [mantissa, exponent].
  const BigDouble values[] = {BigDouble(2.5, 4),
                              BigDouble(1.2345678901234567, 5),
                              BigDouble(9.87654321, 1234),
                              BigDouble(1.0, -320),
                              BigDouble::Zero,
                              BigDouble(-3.3, 2)};
  for (const auto& value : values) {
    Balance b;
    b.id = 3;
    b.value = value;
    b.rate = 0.1f;
    b.times[30] = 1700000000;
    b.times[10] = -1;
    const Json json = RecordToJson(b);
    // Dumping and parsing again makes the printed form of each number part of the round trip;
    // handing json over directly would skip that.
    const Balance back = RecordFromJson<Balance>(Json::parse(json.dump()));
    EXPECT_EQ(EncodeRecord(back), EncodeRecord(b)) << json.dump();
  }
  Balance b;
  b.value = BigDouble(2.5, 4);
  b.rate = 0.1f;
  b.times[30] = 5;
  b.times[10] = 6;
  EXPECT_EQ(RecordToJson(b).dump(), R"({"id":0,"value":25000.0,"rate":0.1,"times":{"30":5,"10":6}})");
}

// JSON keys are strings and have to be parsed: "x" is no number, "1.5" is not whole and
// "99999999999" does not fit the 32-bit key.
TEST(RecordJson, DictionaryKeysMustBeIntegers) {
  for (const char* text :
       {R"({"times": {"x": 1}})", R"({"times": {"1.5": 1}})", R"({"times": {"99999999999": 1}})"}) {
    EXPECT_THROW(RecordFromJson<Balance>(Json::parse(text)), JsonRecordError) << text;
  }
}

}  // namespace
