/*
 * Keeps server time as an offset from the device's local time. SetServerTime stores the offsets
 * and the server's zone; NowServerTime adds the offset to a fresh device reading, and the
 * timestamp conversions use the stored zone.
 */
#include "game/HalcyFramework/Utils/UtilServerTime.h"

const engine::DateTime UtilServerTime::_base_time(1970, 1, 1);
int64_t UtilServerTime::_delta_milliseconds = 0;
int64_t UtilServerTime::_delta_gmt_milliseconds = 0;
int32_t UtilServerTime::_gmt_server = 0;
UtilServerTime::Clock UtilServerTime::_clock = nullptr;

void UtilServerTime::SetClock(Clock utcNow) { _clock = utcNow; }

engine::DateTime UtilServerTime::DeviceUtcNow() { return _clock ? _clock() : engine::DateTime::UtcNow(); }

int32_t UtilServerTime::GetLocalGMT() {
  int64_t offset = engine::DateTime::LocalOffsetTicksAt(DeviceUtcNow().Ticks());
  // An offset of 5 h 30 min gives 5, and -3 h 30 min gives -3.
  return static_cast<int32_t>(offset / engine::DateTime::TicksPerHour);
}

engine::DateTime UtilServerTime::ConvertFromUnixTimestamp(double timestamp, int32_t gmt) {
  return _base_time.AddSeconds(static_cast<double>(gmt) * 3600.0 + timestamp);
}

void UtilServerTime::SetServerTime(double timestamp, int32_t gmt) {
  _gmt_server = gmt;
  // Universal server time minus local device time, so the device's zone is part of the difference.
  // With synchronized clocks, a device at +9 and gmt 9, this is -9 h, and adding gmt below brings
  // the offset to 0.
  int64_t deltaTicks = ConvertFromUnixTimestamp(timestamp, 0) - DeviceUtcNow().ToLocalTime();
  _delta_milliseconds =
      deltaTicks / engine::DateTime::TicksPerMillisecond + static_cast<int64_t>(gmt) * 3'600'000;
  _delta_gmt_milliseconds = static_cast<int64_t>(gmt - GetLocalGMT()) * 3'600'000;
}

engine::DateTime UtilServerTime::NowServerTime() {
  return DeviceUtcNow().ToLocalTime().AddMilliseconds(static_cast<double>(_delta_milliseconds));
}

int64_t UtilServerTime::NowServerTimeStamp() { return NowServerTime().ToUnixSeconds(); }

int64_t UtilServerTime::NowServerTimeStamp(int64_t add) {
  return NowServerTime().AddSeconds(static_cast<double>(add)).ToUnixSeconds();
}

engine::DateTime UtilServerTime::GetTimeStampToServerTime(int64_t timestamp) {
  return ConvertFromUnixTimestamp(static_cast<double>(timestamp), _gmt_server);
}

// Removes the server-to-device zone difference: with the server at 9 and the device at 1,
// timestamp 0 goes from 09:00 to 01:00.
engine::DateTime UtilServerTime::GetTimeStampToLocalTime(int64_t timestamp) {
  return GetTimeStampToServerTime(timestamp).AddMilliseconds(-static_cast<double>(_delta_gmt_milliseconds));
}
