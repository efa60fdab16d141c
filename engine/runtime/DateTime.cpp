/*
 * Converts calendar fields, Unix times and text into 100 ns tick counts and back again. Dates go
 * through a day number counted from 1970, which kEpochDays shifts to the year 1 origin of the
 * ticks. Local and universal times are converted with the zone offset that localtime_r reports for
 * an instant. Additions go through AddClamped, so a result past either end of the range stops at
 * that end. Parse checks the fields before it builds a value, because the field constructor
 * answers bad ones with the minimum date instead of a failure.
 */
#include "engine/runtime/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/runtime/SafeCast.h"

namespace engine {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month lengths before it regular.
  y -= m <= 2;
  // Subtracting 399 makes the truncating division round down for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Months count from March as 0, so the term before d gives 0 days ahead of March, 31 ahead of
  // April and 61 ahead of May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so 584388 +
  // 135080 - 719468 gives 0.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year, month, day;
};

// Inverse of DaysFromCivil, with the same March-based year. Day 0 gives era 4, yoe 369, doy 306
// and mp 10, which is 1 January; the last line then moves the year from 1969 to 1970.
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out of doe first, so that dividing by 365 cannot run into the next year on
  // the last day of a leap cycle.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp + (mp < 10 ? 3 : -9);
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr int64_t kEpochDays = 719162;  // days from 0001-01-01 to 1970-01-01

int64_t Clamp(int64_t ticks) {
  if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
  if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
  return ticks;
}

int64_t AddClamped(int64_t a, int64_t b) {
  int64_t r;
  // Addition overflows only when both operands have the same sign, so the sign of b tells which
  // end was passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? DateTime::MaxTicks : DateTime::MinTicks;
  return Clamp(r);
}

// Rounds down where plain division rounds toward zero: -1 by 10 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The month test must stand before DaysInMonth, which uses the month as an array index.
bool ValidFields(int year, int month, int day, int hour, int minute, int second, int ms) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60 && ms >= 0 && ms < 1000;
}

// Expects fields that ValidFields has accepted. The part below a second comes in as ticks, so
// callers can pass milliseconds or a seven-digit fraction.
int64_t FieldsToTicks(int year, int month, int day, int hour, int minute, int second, int64_t subTicks) {
  int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
  return days * DateTime::TicksPerDay + hour * DateTime::TicksPerHour + minute * DateTime::TicksPerMinute +
         second * DateTime::TicksPerSecond + subTicks;
}

int64_t LocalToUtcTicks(int64_t localTicks) {
  // The offset depends on the instant; refine once from a first guess, which settles
  // everything but the hour skipped or repeated at a daylight-saving change.
  int64_t guess = localTicks - DateTime::LocalOffsetTicksAt(localTicks);
  return localTicks - DateTime::LocalOffsetTicksAt(guess);
}

}  // namespace

// Clamping here keeps ticks_ from going negative, which the plain divisions and remainders in the
// field accessors depend on.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  // Rejected fields leave ticks_ at zero, but the requested kind is kept.
  if (ValidFields(year, month, day, hour, minute, second, millisecond)) {
    ticks_ = FieldsToTicks(year, month, day, hour, minute, second, millisecond * TicksPerMillisecond);
  }
}

DateTime DateTime::UtcNow() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  int64_t ticks;
  if (__builtin_mul_overflow(seconds, TicksPerSecond, &ticks))
    ticks = seconds > 0 ? MaxTicks : -UnixEpochTicks;
  // After an overflow, ticks holds a value that drives this sum to a limit: MaxTicks clamps to the
  // maximum, and -UnixEpochTicks gives exactly zero.
  return DateTime(AddClamped(UnixEpochTicks, ticks), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  int64_t ticks;
  if (__builtin_mul_overflow(milliseconds, TicksPerMillisecond, &ticks)) {
    ticks = milliseconds > 0 ? MaxTicks : -UnixEpochTicks;
  }
  return DateTime(AddClamped(UnixEpochTicks, ticks), DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
  // Rounding down matters before 1970: one tick before the epoch is second -1, not 0.
  return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
  return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TicksPerMillisecond);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(LocalToUtcTicks(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  // Unspecified ticks count as universal here but as local in ToUniversalTime, so the two calls do
  // not undo each other for that kind.
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(AddClamped(ticks_, LocalOffsetTicksAt(ticks_)), DateTimeKind::Local);
}

int64_t DateTime::LocalOffsetTicksAt(int64_t utcTicks) {
  std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks - UnixEpochTicks, TicksPerSecond));
  std::tm local{};
  // The reentrant form fills a caller's buffer, so threads do not share a result. If the
  // conversion fails, the offset is taken as zero.
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TicksPerDay - kEpochDays).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TicksPerDay - kEpochDays).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TicksPerDay - kEpochDays).day; }

DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(AddClamped(ticks_, ticks), kind_); }

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  // Rounded to whole milliseconds, halves away from zero, like the runtime the saves come from.
  double ms = std::round(milliseconds);
  // The product is formed in double and can pass the int64 range, hence SaturatingCast instead of
  // a plain cast.
  return AddTicks(SaturatingCast<int64_t>(ms * static_cast<double>(TicksPerMillisecond)));
}

// These three inherit the rounding to whole milliseconds, so adding 0.0004 seconds changes
// nothing.
DateTime DateTime::AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }
DateTime DateTime::AddHours(double hours) const { return AddMilliseconds(hours * 3'600'000.0); }
DateTime DateTime::AddDays(double days) const { return AddMilliseconds(days * 86'400'000.0); }

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

std::string DateTime::ToIsoString() const {
  // The remainder is padded to seven digits, so half a second prints as "5000000". Local and
  // Unspecified values look the same in this text.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", Year(), Month(), Day(), Hour(), Minute(),
                     Second(), ticks_ % TicksPerSecond, kind_ == DateTimeKind::Utc ? "Z" : "");
}

namespace {

// A read position over borrowed text. Eat moves only on a match, but Number keeps the digits it
// has consumed even when it reports too few.
struct Cursor {
  std::string_view s;
  size_t i = 0;
  bool End() const { return i >= s.size(); }
  bool Eat(char c) {
    if (!End() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  // Reads between minDigits and maxDigits decimal digits.
  bool Number(int minDigits, int maxDigits, int& out, int* digits = nullptr) {
    int n = 0;
    int value = 0;
    while (!End() && n < maxDigits && s[i] >= '0' && s[i] <= '9') {
      value = value * 10 + (s[i] - '0');
      ++i;
      ++n;
    }
    if (digits) *digits = n;
    out = value;
    return n >= minDigits;
  }
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  Cursor c{text};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int64_t sub = 0;
  int first = 0;
  int firstDigits = 0;
  if (!c.Number(1, 4, first, &firstDigits)) return std::nullopt;
  // The first number picks the layout: four digits and '-' start a year-first date, one or two
  // digits and '/' a month-first one.
  if (firstDigits == 4 && c.Eat('-')) {
    year = first;
    if (!c.Number(1, 2, month) || !c.Eat('-') || !c.Number(1, 2, day)) return std::nullopt;
  } else if (firstDigits <= 2 && c.Eat('/')) {
    month = first;
    if (!c.Number(1, 2, day) || !c.Eat('/') || !c.Number(4, 4, year)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (c.Eat(' ') || c.Eat('T')) {
    if (!c.Number(1, 2, hour) || !c.Eat(':') || !c.Number(1, 2, minute)) return std::nullopt;
    if (c.Eat(':')) {
      if (!c.Number(1, 2, second)) return std::nullopt;
      if (c.Eat('.')) {
        int digits = 0;
        int64_t scale = TicksPerSecond;
        while (!c.End() && c.s[c.i] >= '0' && c.s[c.i] <= '9') {
          // The first digit is worth 1,000,000 ticks and each later one a tenth of that, so ".25"
          // gives 2,500,000. Digits after the seventh are consumed but dropped without rounding.
          if (digits < 7) {
            scale /= 10;
            sub += (c.s[c.i] - '0') * scale;
          }
          ++digits;
          ++c.i;
        }
        if (digits == 0) return std::nullopt;
      }
    }
  }
  DateTimeKind kind = c.Eat('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  // Leftover text makes the whole parse fail, so a valid date followed by other words is not
  // accepted.
  if (!c.End()) return std::nullopt;
  if (!ValidFields(year, month, day, hour, minute, second, 0)) return std::nullopt;
  return DateTime(FieldsToTicks(year, month, day, hour, minute, second, sub), kind);
}

}  // namespace engine
