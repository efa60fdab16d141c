#pragma once
// Opening a web address in the system's browser, handed to SDL_OpenURL (never a shell).
#include <string>

namespace engine {

class Browser {
 public:
  // Only http and https addresses without spaces or control characters are passed on.
  static bool IsOpenableAddress(const std::string& address);
  // True when the address was handed to the system. Refused addresses, and any address in
  // a run without a window (headless, tests), are logged and not opened.
  static bool OpenURL(const std::string& address);
  // The last address OpenURL accepted, opened or not (empty: none yet).
  static const std::string& lastAddress();
};

}  // namespace engine
