#pragma once
// A clock that follows a server's time and time zone. Until SetServerTime is called the
// offsets are zero and the clock equals the device's own.
#include <cstdint>

#include "engine/runtime/DateTime.h"

class UtilServerTime {
 public:
  // The device's universal clock the server clock follows; null restores the system clock
  // (tests fix it to read exact times).
  using Clock = engine::DateTime (*)();
  static void SetClock(Clock utcNow);

  // Whole hours of (device local time - universal time), truncated toward zero.
  static int32_t GetLocalGMT();
  // 1970-01-01 (no zone kind) + gmt hours + timestamp seconds.
  static engine::DateTime ConvertFromUnixTimestamp(double timestamp, int32_t gmt);
  static void SetServerTime(double timestamp, int32_t gmt);
  static engine::DateTime NowServerTime();
  // Unix seconds of NowServerTime, read as a device-local wall time.
  static int64_t NowServerTimeStamp();
  static int64_t NowServerTimeStamp(int64_t add);
  static engine::DateTime GetTimeStampToServerTime(int64_t timestamp);
  static engine::DateTime GetTimeStampToLocalTime(int64_t timestamp);

 private:
  static const engine::DateTime _base_time;
  static int64_t _delta_milliseconds;
  static int64_t _delta_gmt_milliseconds;
  static int32_t _gmt_server;
  static Clock _clock;
  static engine::DateTime DeviceUtcNow();
};
