/*
 * Pins the MessagePack bytes that EncodeRecord writes and the inputs that DecodeRecord accepts or
 * refuses. Output is compared with literal bytes and not only decoded again, since a matching
 * mistake in both directions would cancel out in a round trip. Records travel as arrays in which
 * position decides the field, so the order given to HALCY_RECORD_FIELDS is part of the format.
 * Reading tolerates short and long records, but damaged input has to end in RecordDecodeError.
 */
#include <gtest/gtest.h>

#include "tests/support/ZoneGuard.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordCodec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Element type for the lists and the nullable reference in Holder. It encodes as an array of two,
// whose second element is itself a mantissa and exponent array.
struct Inner {
  std::int32_t id = 0;
  BigDouble value;
  HALCY_RECORD_FIELDS(Inner, id, value)
};

struct Sample {
  // The non-zero default lets a test tell a field that kept its default from one that was reset to
  // zero.
  std::int32_t a = 7;
  float f = 0.0f;
  std::optional<std::string> text;
  bool flag = false;
  HALCY_RECORD_FIELDS(Sample, a, f, text, flag)
};

// Covers what Sample does not: a map of lists, a nullable record, a 64-bit integer and a double.
// ref starts out null, so the first round trip also covers a missing record.
struct Holder {
  OrderedMap<std::int32_t, std::vector<Inner>> groups;
  std::shared_ptr<Inner> ref;
  std::int64_t big = 0;
  double d = 0.0;
  HALCY_RECORD_FIELDS(Holder, groups, ref, big, d)
};

// The argument's static type selects the form, so Enc(3.0f) and Enc(3.0) give different headers
// and lengths.
template <typename T>
Bytes Enc(const T& v) {
  return EncodeRecord(v);
}

// Each value sits at an edge where the form changes. Non-negative values use the unsigned forms
// and negative ones the signed: 127 fits the header byte itself while 128 needs 0xcc, and -32 is
// the lowest single-byte value, so -33 becomes 0xd0 0xdf.
TEST(RecordEncoding, Int32TakesTheShortestForm) {
  struct Case {
    std::int32_t value;
    Bytes bytes;
  };
  const Case cases[] = {
      {127, {0x7f}},
      {128, {0xcc, 0x80}},
      {255, {0xcc, 0xff}},
      {256, {0xcd, 0x01, 0x00}},
      {65535, {0xcd, 0xff, 0xff}},
      {65536, {0xce, 0x00, 0x01, 0x00, 0x00}},
      {-32, {0xe0}},
      {-33, {0xd0, 0xdf}},
      {-128, {0xd0, 0x80}},
      {-129, {0xd1, 0xff, 0x7f}},
      {-32768, {0xd1, 0x80, 0x00}},
      {-32769, {0xd2, 0xff, 0xff, 0x7f, 0xff}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Enc(c.value), c.bytes) << c.value;
    EXPECT_EQ(DecodeRecord<std::int32_t>(c.bytes), c.value) << c.value;
  }
}

// The width follows the value, not the C++ type: 4294967295 held in an int64 still takes the
// five-byte form, and one more needs nine bytes.
TEST(RecordEncoding, Int64ExtendsToTheEightByteForms) {
  EXPECT_EQ(Enc(std::int64_t{4294967296}), (Bytes{0xcf, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Enc(std::int64_t{-2147483649LL}), (Bytes{0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff}));
  EXPECT_EQ(Enc(std::int64_t{4294967295}), (Bytes{0xce, 0xff, 0xff, 0xff, 0xff}));
}

// 3.0f is not shortened to the integer 0x03, so the wire kind of a float column stays the same
// whatever value it holds.
TEST(RecordEncoding, FloatsKeepTheirFloatFormsEvenWhenWhole) {
  EXPECT_EQ(Enc(3.0f), (Bytes{0xca, 0x40, 0x40, 0x00, 0x00}));
  EXPECT_EQ(Enc(3.0), (Bytes{0xcb, 0x40, 0x08, 0, 0, 0, 0, 0, 0}));
  // A float column accepts integer forms and narrowed float 64; an int column refuses floats.
  EXPECT_EQ(DecodeRecord<float>(Bytes{0x03}), 3.0f);
  EXPECT_EQ(DecodeRecord<float>(Bytes{0xcb, 0x40, 0x08, 0, 0, 0, 0, 0, 0}), 3.0f);
  EXPECT_EQ(DecodeRecord<double>(Bytes{0xca, 0x40, 0x40, 0x00, 0x00}), 3.0);
  EXPECT_THROW(DecodeRecord<std::int32_t>(Bytes{0xca, 0x40, 0x40, 0x00, 0x00}), RecordDecodeError);
}

// The first two inputs lie one step outside the int32 range: 2147483648 and -2147483649. Narrowing
// them silently would turn each into a number at the opposite end of the range.
TEST(RecordEncoding, IntegersOutOfRangeOrOfTheWrongKindFail) {
  EXPECT_THROW(DecodeRecord<std::int32_t>(Bytes{0xce, 0x80, 0, 0, 0}), RecordDecodeError);
  EXPECT_THROW(DecodeRecord<std::int32_t>(Bytes{0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff}),
               RecordDecodeError);
  EXPECT_THROW(DecodeRecord<std::int32_t>(Bytes{0xa1, 'x'}), RecordDecodeError);
  // A boolean is read from its own two codes only, so neither nil nor the integer 1 counts as one.
  EXPECT_THROW(DecodeRecord<bool>(Bytes{0xc0}), RecordDecodeError);
  EXPECT_THROW(DecodeRecord<bool>(Bytes{0x01}), RecordDecodeError);
  // Any integer form that fits is fine, however wide its header.
  EXPECT_EQ(DecodeRecord<std::int32_t>(Bytes{0xd3, 0, 0, 0, 0, 0, 0, 0, 5}), 5);
}

// Missing text and empty text are different values, 0xc0 and 0xa0, and have to stay different
// after a round trip.
TEST(RecordEncoding, TextsUseNilAndTheShortestHeader) {
  EXPECT_EQ(Enc(std::optional<std::string>{}), Bytes{0xc0});
  EXPECT_EQ(Enc(std::optional<std::string>{""}), Bytes{0xa0});
  EXPECT_EQ(DecodeRecord<std::optional<std::string>>(Bytes{0xc0}), std::nullopt);
  EXPECT_EQ(DecodeRecord<std::optional<std::string>>(Bytes{0xa0}), std::optional<std::string>{""});
  // Up to 31 bytes the length sits in the header: 0xa0 plus 31 is 0xbf. From 32 the length takes
  // one byte of its own, from 256 two and from 65536 four.
  EXPECT_EQ(Enc(std::string(31, 'a'))[0], 0xbf);
  EXPECT_EQ(Enc(std::string(32, 'a'))[0], 0xd9);
  EXPECT_EQ(Enc(std::string(256, 'a'))[0], 0xda);
  EXPECT_EQ(Enc(std::string(65536, 'a'))[0], 0xdb);
  EXPECT_EQ(DecodeRecord<std::string>(Enc(std::string(300, 'b'))), std::string(300, 'b'));
}

TEST(RecordEncoding, EnumerationsAreTheirValueWhateverItIs) {
  EXPECT_EQ(Enc(TextEnum::UI_achievement_toast), (Bytes{0xcd, 0x1c, 0x98}));
  // 15 is not the value of a TextEnum member, yet it decodes, so callers cannot take a decoded
  // enumeration to be a known member.
  EXPECT_EQ(static_cast<int>(DecodeRecord<TextEnum>(Bytes{0x0f})), 15);
}

// Decoding goes through normalising, so [25.0, 3] comes back as mantissa 2.5 and exponent 4.
// Missing elements count as 0, an integer mantissa is accepted, and elements after the second are
// skipped even when they are maps.
TEST(RecordEncoding, BigDoubleIsMantissaAndExponentReadThroughNormalising) {
  EXPECT_EQ(Enc(BigDouble(2.5, 4)), (Bytes{0x92, 0xcb, 0x40, 0x04, 0, 0, 0, 0, 0, 0, 0x04}));
  struct Case {
    Bytes bytes;
    double mantissa;
    std::int64_t exponent;
  };
  const Case cases[] = {
      {{0x92, 0xcb, 0x40, 0x39, 0, 0, 0, 0, 0, 0, 0x03}, 2.5, 4},  // [25.0, 3]
      {{0x90}, 0.0, 0},                                            // []
      {{0x91, 0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0}, 1.5, 0},        // [1.5]
      {{0x93, 0x19, 0x01, 0x81, 0x01, 0x02}, 2.5, 2},              // [25, 1, {1: 2}]
  };
  for (const auto& c : cases) {
    const BigDouble v = DecodeRecord<BigDouble>(c.bytes);
    EXPECT_DOUBLE_EQ(v.Mantissa(), c.mantissa);
    EXPECT_EQ(v.Exponent(), c.exponent);
  }
  try {
    // Nil is not read as zero. The exact message text is compared, so rewording it breaks this
    // test.
    DecodeRecord<BigDouble>(Bytes{0xc0});
    FAIL() << "nil decoded as a big number";
  } catch (const RecordDecodeError& e) {
    EXPECT_STREQ(e.what(), "typecode is null, struct not supported");
  }
}

TEST(RecordEncoding, RecordsAreArraysReadTolerantly) {
  Sample s;
  s.a = 300;
  s.f = 1.5f;
  s.text = "hi";
  s.flag = true;
  // Four elements in field order: 300 as 0xcd 0x01 0x2c, 1.5f as a float 32, the two-byte text and
  // true as 0xc3.
  EXPECT_EQ(Enc(s), (Bytes{0x94, 0xcd, 0x01, 0x2c, 0xca, 0x3f, 0xc0, 0, 0, 0xa2, 'h', 'i', 0xc3}));

  // Short: trailing fields keep their defaults.
  const Sample shortRow = DecodeRecord<Sample>(Bytes{0x91, 0x05});
  EXPECT_EQ(shortRow.a, 5);
  EXPECT_EQ(shortRow.f, 0.0f);
  EXPECT_FALSE(shortRow.text);
  // Empty: every field at its default, including non-zero ones.
  EXPECT_EQ(DecodeRecord<Sample>(Bytes{0x90}).a, 7);
  // Long: surplus elements skipped whole, even arrays and maps.
  const Sample longRow = DecodeRecord<Sample>(
      Bytes{0x96, 0x01, 0x02, 0xc0, 0xc2, 0x92, 0x90, 0x81, 0x01, 0x91, 0x02, 0xa1, 'z'});
  // The first four elements, 1, 2, nil and false, fill the fields, and f takes its 2 from an
  // integer form. The other two, [[], {1: [2]}] and "z", have no field to go to.
  EXPECT_EQ(longRow.a, 1);
  EXPECT_EQ(longRow.f, 2.0f);
  // A map where a record is expected fails, naming the field on the way.
  try {
    // The second element is the text "x" where f needs a number. The message has to name record
    // and field, so that a bad column can be found in a large table.
    DecodeRecord<Sample>(Bytes{0x92, 0x01, 0xa1, 'x'});
    FAIL();
  } catch (const RecordDecodeError& e) {
    EXPECT_NE(std::string(e.what()).find("Sample.f"), std::string::npos) << e.what();
  }
  // An empty map is refused although an empty array is accepted: the container kind matters even
  // when there is nothing to read.
  EXPECT_THROW(DecodeRecord<Sample>(Bytes{0x80}), RecordDecodeError);
}

TEST(RecordEncoding, DictionariesKeepInsertionOrderAndNullableRecordsRoundTrip) {
  Holder h;
  h.groups[30].push_back(Inner{1, BigDouble(1.0, 0)});
  // operator[] adds key 10 with an empty list, so the round trip also shows that an empty group is
  // not dropped.
  h.groups[10];
  h.groups[20].push_back(Inner{2, BigDouble(5.0, 100)});
  h.big = -5;
  h.d = 0.25;
  const Bytes bytes = Enc(h);
  // The header of an array of four fields, then that of a map with three entries. The key 30 is
  // below 128, so it takes a single byte.
  EXPECT_EQ(bytes[0], 0x94);
  EXPECT_EQ(bytes[1], 0x83);
  EXPECT_EQ(bytes[2], 30);  // first key as added, not in key order
  const Holder back = DecodeRecord<Holder>(bytes);
  EXPECT_EQ(back.groups.size(), 3u);
  std::vector<int> keys;
  for (const auto& [k, v] : back.groups) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{30, 10, 20}));
  EXPECT_EQ(back.groups.at(20).at(0).value, BigDouble(5.0, 100));
  EXPECT_EQ(back.ref, nullptr);
  EXPECT_EQ(back.big, -5);
  EXPECT_EQ(back.d, 0.25);

  h.ref = std::make_shared<Inner>(Inner{9, BigDouble(2.0, 0)});
  EXPECT_EQ(DecodeRecord<Holder>(Enc(h)).ref->id, 9);
  // Sets are arrays in insertion order; a repeated element read back is dropped.
  OrderedSet<CurrencyType> kinds;
  kinds.insert(CurrencyType::RAM);
  kinds.insert(CurrencyType::Bit);
  kinds.insert(CurrencyType::RAM);
  // The second RAM neither adds an element nor moves the first one, so the order stays RAM (0x1e),
  // then Bit (0x0a).
  EXPECT_EQ(Enc(kinds), (Bytes{0x92, 0x1e, 0x0a}));
  // The input lists Bit, RAM, Bit. The first occurrence keeps its place and the repeat is dropped
  // without an error, whereas a map treats a repeated key as damage.
  const auto readKinds = DecodeRecord<OrderedSet<CurrencyType>>(Bytes{0x93, 0x0a, 0x1e, 0x0a});
  EXPECT_EQ(std::vector<CurrencyType>(readKinds.begin(), readKinds.end()),
            (std::vector<CurrencyType>{CurrencyType::Bit, CurrencyType::RAM}));
  // A map repeating a key is damage.
  EXPECT_THROW((DecodeRecord<OrderedMap<std::int32_t, std::int32_t>>(Bytes{0x82, 0x01, 0x01, 0x01, 0x02})),
               RecordDecodeError);
}

// A header that declares few fields is fine, but one that promises more than the input holds is
// not: 0x94 0x01 announces four elements and brings one. Each byte of the nesting case opens
// another one-element array, which makes 100 levels.
TEST(RecordEncoding, DamagedOrHostileBytesFailWithinTheLimits) {
  // An array header claiming four billion elements in a five-byte input.
  EXPECT_THROW(DecodeRecord<std::vector<std::int32_t>>(Bytes{0xdd, 0xff, 0xff, 0xff, 0xff}),
               RecordDecodeError);
  // Nesting deeper than the limit.
  EXPECT_THROW(DecodeRecord<Sample>(Bytes(100, 0x91)), RecordDecodeError);
  // Truncated and empty input.
  EXPECT_THROW(DecodeRecord<Sample>(Bytes{0x94, 0x01}), RecordDecodeError);
  // No bytes at all is not the same as an empty record, which is the single byte 0x90 and decodes
  // to defaults.
  EXPECT_THROW(DecodeRecord<Sample>(Bytes{}), RecordDecodeError);
  // Bytes after the first value are not read.
  EXPECT_EQ(DecodeRecord<std::int32_t>(Bytes{0x05, 0xc1, 0xc1}), 5);
}

// 70000 is above 65535, the largest count a 16-bit header can hold, so the list and the map also
// exercise the 32-bit length headers.
TEST(RecordEncoding, LongListsAndMapsTheWriterProducesReadBack) {
  // Nothing caps how long a saved list grows, so the decode limits must not either.
  std::vector<Inner> list(70000);
  OrderedMap<std::int32_t, std::int64_t> map;
  for (std::int32_t i = 0; i < 70000; ++i) {
    list[i].id = i;
    map[i] = i;
  }
  EXPECT_EQ(DecodeRecord<std::vector<Inner>>(Enc(list)).back().id, 69999);
  EXPECT_EQ(DecodeRecord<decltype(map)>(Enc(map)).size(), 70000u);
}

// The type byte 0xff is -1, the timestamp extension. In the eight-byte form the nanoseconds take
// the upper 30 bits and the seconds the lower 34, so half a second starts with 0x77 0x35 0x94
// 0x00. A tick is 100 ns, which makes 5'000'000 ticks half a second.
TEST(RecordEncoding, DateTimesTakeTheSmallestTimestampForm) {
  using engine::DateTime;
  using engine::DateTimeKind;
  struct Case {
    DateTime time;
    Bytes bytes;
  };
  const Case cases[] = {
      // 2024-01-01T00:00Z: whole seconds since 1970 fit 32 bits -> fixext 4.
      {DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), {0xd6, 0xff, 0x65, 0x92, 0x00, 0x80}},
      // 1970-01-01T00:00:00.5Z: a sub-second part -> fixext 8 (500000000 ns << 34).
      {DateTime(DateTime::UnixEpochTicks + 5'000'000, DateTimeKind::Utc),
       {0xd7, 0xff, 0x77, 0x35, 0x94, 0x00, 0x00, 0x00, 0x00, 0x00}},
      // The last second that fits 34 bits, with a sub-second part -> still fixext 8.
      {DateTime(DateTime::UnixEpochTicks + 17179869183LL * DateTime::TicksPerSecond + 5'000'000,
                DateTimeKind::Utc),
       {0xd7, 0xff, 0x77, 0x35, 0x94, 0x03, 0xff, 0xff, 0xff, 0xff}},
      // 2^34 seconds (in 2514) no longer fits the 64-bit word -> ext 8 of 12 bytes.
      {DateTime(DateTime::UnixEpochTicks + 17179869184LL * DateTime::TicksPerSecond, DateTimeKind::Utc),
       {0xc7, 0x0c, 0xff, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00}},
      // 1969-12-31T23:59:59Z: before 1970 -> ext 8 of 12 bytes.
      {DateTime(DateTime::UnixEpochTicks - DateTime::TicksPerSecond, DateTimeKind::Utc),
       {0xc7, 0x0c, 0xff, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Enc(c.time), c.bytes) << c.time.ToIsoString();
    // Decodes the literal bytes and not fresh output, so the reader is checked even when the
    // writer's check has failed.
    const DateTime back = DecodeRecord<DateTime>(c.bytes);
    EXPECT_EQ(back.Ticks(), c.time.Ticks());
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  }
  // 2106-02-07T06:28:16Z no longer fits 32 bits of seconds -> fixext 8 even when whole.
  EXPECT_EQ(Enc(DateTime::FromUnixSeconds(4294967296LL))[0], 0xd7);
  // The year-1 default survives the 12-byte form.
  EXPECT_EQ(DecodeRecord<DateTime>(Enc(DateTime())).Ticks(), 0);
}

TEST(RecordEncoding, LocalTimesAreWrittenAsTheSameInstantInUtc) {
  using engine::DateTime;
  using engine::DateTimeKind;
  // The zone has to be in place before the local time is encoded: 09:00 in Seoul is 00:00 UTC, and
  // the comparison below rests on that nine-hour offset.
  ZoneGuard seoul("Asia/Seoul");
  const DateTime local(2024, 1, 1, 9, 0, 0, 0, DateTimeKind::Local);
  const DateTime utc(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(Enc(local), Enc(utc));
  // The kind is not stored, so a local time returns as Utc: the instant survives the trip, but the
  // wall-clock reading and the Local mark do not.
  const DateTime back = DecodeRecord<DateTime>(Enc(local));
  EXPECT_EQ(back.Ticks(), utc.Ticks());
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  // An unmarked time is written as it stands.
  EXPECT_EQ(Enc(DateTime(2024, 1, 1, 9, 0, 0, 0, DateTimeKind::Unspecified)),
            Enc(DateTime(2024, 1, 1, 9, 0, 0, 0, DateTimeKind::Utc)));
}

// The three inputs have extension type 5 instead of 0xff, a two-byte payload that no timestamp
// form uses, and a seconds count of 2^63 - 1, which would overflow a 64-bit tick count.
TEST(RecordEncoding, DamagedTimestampsFail) {
  const Bytes wrongType{0xd6, 0x05, 0, 0, 0, 1};
  const Bytes wrongLength{0xd5, 0xff, 0, 1};
  const Bytes farFuture{0xc7, 0x0c, 0xff, 0, 0, 0, 0, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
  for (const auto& bytes : {wrongType, wrongLength, farFuture}) {
    EXPECT_THROW(DecodeRecord<engine::DateTime>(bytes), RecordDecodeError);
  }
}

}  // namespace
