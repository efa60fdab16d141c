/*
 * Converts between engine ticks of 100 ns and the seconds and nanoseconds around the Unix epoch
 * that a timestamp carries. Write picks the shortest layout that holds both parts, and Read tells
 * the layouts apart by byte count alone. Both move their bytes through Store and Load, which must
 * stay exact mirrors.
 */
#include "game/DataTable/Format/DateTimeFormatter.h"

#include <array>

namespace {

constexpr std::int8_t TimestampType = -1;
constexpr std::int64_t NanosecondsPerTick = 100;

// Big-endian: the most significant of the low `bytes` bytes goes first, so 0x0102 in 4 bytes is 00
// 00 01 02.
void Store(std::uint8_t* out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> ((bytes - 1 - i) * 8));
}

std::uint64_t Load(const std::uint8_t* in, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | in[i];
  return value;
}

}  // namespace

void RecordFormatter<engine::DateTime>::Write(RecordWriter& w, const engine::DateTime& v) {
  const engine::DateTime utc = v.Kind() == engine::DateTimeKind::Local ? v.ToUniversalTime() : v;
  // Ticks are never negative and the epoch is a whole second, so this is a floor division.
  const std::int64_t seconds = utc.Ticks() / engine::DateTime::TicksPerSecond -
                               engine::DateTime::UnixEpochTicks / engine::DateTime::TicksPerSecond;
  // The remainder counts forward from the floored second: half a second before the epoch is
  // seconds -1, nanoseconds 500000000.
  const std::uint32_t nanoseconds =
      static_cast<std::uint32_t>((utc.Ticks() % engine::DateTime::TicksPerSecond) * NanosecondsPerTick);
  // Seconds before the epoch turn into huge unsigned values here, so they fail this test and take
  // the 12-byte form.
  if ((static_cast<std::uint64_t>(seconds) >> 34) == 0) {
    const std::uint64_t word =
        (static_cast<std::uint64_t>(nanoseconds) << 34) | static_cast<std::uint64_t>(seconds);
    // Any nonzero nanoseconds set bits from 34 up, so 4 bytes serve only whole seconds below 2^32.
    if ((word >> 32) == 0) {
      std::array<std::uint8_t, 4> data{};
      Store(data.data(), word, 4);
      w.Ext(TimestampType, data);
    } else {
      std::array<std::uint8_t, 8> data{};
      Store(data.data(), word, 8);
      w.Ext(TimestampType, data);
    }
    return;
  }
  std::array<std::uint8_t, 12> data{};
  Store(data.data(), nanoseconds, 4);
  Store(data.data() + 4, static_cast<std::uint64_t>(seconds), 8);
  w.Ext(TimestampType, data);
}

void RecordFormatter<engine::DateTime>::Read(RecordValue v, engine::DateTime& out) {
  if (v.ExtType() != TimestampType) {
    throw RecordDecodeError("expected a timestamp (ext -1), found ext " + std::to_string(v.ExtType()));
  }
  const auto data = v.ExtData();
  std::int64_t seconds = 0;
  std::uint64_t nanoseconds = 0;
  switch (data.size()) {
    case 4: seconds = static_cast<std::int64_t>(Load(data.data(), 4)); break;
    case 8: {
      const std::uint64_t word = Load(data.data(), 8);
      nanoseconds = word >> 34;
      seconds = static_cast<std::int64_t>(word & 0x3ffffffffULL);
      break;
    }
    case 12:
      nanoseconds = Load(data.data(), 4);
      seconds = static_cast<std::int64_t>(Load(data.data() + 4, 8));
      break;
    default:
      throw RecordDecodeError("a timestamp holds 4, 8 or 12 bytes, found " + std::to_string(data.size()));
  }
  // The 30 bits of the 8-byte form can hold up to 1073741823, so the range needs checking even
  // there.
  if (nanoseconds >= 1'000'000'000) throw RecordDecodeError("timestamp nanoseconds out of range");
  // Checked before multiplying: a damaged value must not overflow the tick count.
  constexpr std::int64_t epochSeconds = engine::DateTime::UnixEpochTicks / engine::DateTime::TicksPerSecond;
  constexpr std::int64_t maxSeconds =
      engine::DateTime::MaxTicks / engine::DateTime::TicksPerSecond - epochSeconds;
  if (seconds < -epochSeconds || seconds > maxSeconds) {
    throw RecordDecodeError("timestamp " + std::to_string(seconds) + " s lies outside years 1 to 9999");
  }
  // Nanoseconds below a full tick are dropped: 199 becomes 1 tick.
  const std::int64_t ticks = engine::DateTime::UnixEpochTicks + seconds * engine::DateTime::TicksPerSecond +
                             static_cast<std::int64_t>(nanoseconds) / NanosecondsPerTick;
  out = engine::DateTime(ticks, engine::DateTimeKind::Utc);
}
