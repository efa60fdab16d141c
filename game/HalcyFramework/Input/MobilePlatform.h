#pragma once
// Whether the game runs on a phone, asked of the platform once per launch and kept;
// every phone-only path tests it.
#include <cstdint>

class MobilePlatform {
 public:
  static bool IsMobile();
  // How often the platform was asked since the launch (0 or 1).
  static int askCount() { return s_askCount; }

 private:
  friend struct MobilePlatformReset;
  // -1 not asked yet, 0 no, 1 yes.
  inline static std::int32_t s_isMobileState = -1;
  inline static int s_askCount = 0;
};
