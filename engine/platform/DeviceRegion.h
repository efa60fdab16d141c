#pragma once
// The country the device (the user's session) is set to, from the region part of the POSIX
// locale (LC_ALL, LC_MESSAGES, then LANG; first non-empty wins): "pt_BR.UTF-8" is "BR".
// Stands in for the phone's own locale query. Empty when the locale names no region.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DeviceRegion {
 public:
  // Two or three capital letters (or digits, "419"), or "".
  static std::string CountryCode();
  static std::string CountryFromLocaleName(std::string_view locale);
  // Tests: answer this locale name instead of the environment's.
  static void SetLocaleForTesting(std::optional<std::string> locale);
};

}  // namespace engine
