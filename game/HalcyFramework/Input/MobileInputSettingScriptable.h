#pragma once
// The phone input and display tuning, a settings asset; the code defaults apply when the
// asset is missing.
#include <cstdint>

#include "engine/math/Color.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

struct MobileInputSettingScriptable {
  static constexpr const char* ASSET_PATH = Addresses::kMobileInputSettings;

  // UI drag threshold, converted to pixels with the display's dots per inch.
  float dragThresholdMillimeters = 2.5f;
  // Dots per inch when the display reports none.
  float fallbackDpi = 320.0f;
  // Guard time of touch select-then-execute.
  float touchSelectGuardSeconds = 0.15f;
  // The bars around the letterboxed game screen.
  engine::Color gameScreenBarColor{0.0f, 0.0f, 0.0f, 1.0f};
  bool disableHDRDisplayOutput = true;
  // 0 or less: leave the platform's rate.
  std::int32_t audioSampleRate = 48000;
};
