#pragma once
// A calendar instant as the save records store it: 100 ns ticks since 0001-01-01
// 00:00:00 plus a kind that says whether the wall time is universal, local or
// unspecified. Comparison and arithmetic look at the ticks alone; the kind only
// matters when converting between zones.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

  // 0001-01-01 00:00:00, unspecified: the minimum date-time.
  constexpr DateTime() = default;
  // Ticks outside [MinTicks, MaxTicks] are clamped.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Calendar fields out of range (month 13, day 32 ...) give the minimum date-time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }

  static DateTime UtcNow();
  static DateTime Now();  // local wall time, kind Local

  // The instant `seconds` after 1970-01-01 UTC, kind Utc.
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  // Whole seconds since the epoch, rounded down. A Local or Unspecified value is read
  // as a local wall time and its zone offset applied; a Utc value is taken as is.
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  // Utc stays; Local and Unspecified are read as local wall time. Result kind Utc.
  DateTime ToUniversalTime() const;
  // Local stays; Utc and Unspecified are read as universal time. Result kind Local.
  DateTime ToLocalTime() const;
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

  // Offset of the device's zone (local minus universal) at a universal instant, in ticks.
  static int64_t LocalOffsetTicksAt(int64_t utcTicks);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

  // Results are clamped to the representable range; the kind is kept.
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;

  // Ticks between the two, ignoring kinds.
  friend int64_t operator-(const DateTime& a, const DateTime& b) { return a.ticks_ - b.ticks_; }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

  // "yyyy-MM-dd HH:mm:ss" (invariant, for logs and dumps).
  std::string ToString() const;
  // Round-trip text "yyyy-MM-ddTHH:mm:ss.fffffff" with "Z" for Utc.
  std::string ToIsoString() const;
  // Reads "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss[.fffffff]]" (a "T" may stand for the space),
  // "MM/dd/yyyy[ HH:mm[:ss]]", with an optional trailing "Z" (kind Utc). Nothing on failure.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
