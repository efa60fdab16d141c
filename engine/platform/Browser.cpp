/*
 * Checks a web address and hands it to SDL. OpenURL first runs IsOpenableAddress, then records the
 * address in the string held by Last(), and only then looks for a window. A run without one
 * therefore still shows through lastAddress what would have been opened.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "engine/platform/NativeWindow.h"

namespace engine {
namespace {

std::string& Last() {
  static std::string last;
  return last;
}

bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
  return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool Browser::IsOpenableAddress(const std::string& address) {
  constexpr std::size_t kMaxLength = 2048;
  if (address.size() > kMaxLength) return false;
  std::size_t scheme = 0;
  if (StartsWithNoCase(address, "https://")) scheme = 8;
  else if (StartsWithNoCase(address, "http://")) scheme = 7;
  if (scheme == 0 || address.size() == scheme) return false;
  // The cast matters where char is signed: bytes from 0x80 up would be negative, pass the <= 0x20
  // test and get UTF-8 addresses refused.
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool Browser::OpenURL(const std::string& address) {
  if (!IsOpenableAddress(address)) {
    Log::Warning(fmt::format("Refused to open '{}': only http and https addresses are opened", address));
    return false;
  }
  // Stored before the window and SDL checks, so a later failure still leaves it recorded; a
  // refused address keeps the previous one.
  Last() = address;
  if (!NativeWindow()) {
    Log::Info(fmt::format("Not opening {} in a run without a window", address));
    return false;
  }
  if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning(fmt::format("Could not open {}: {}", address, SDL_GetError()));
    return false;
  }
  return true;
}

const std::string& Browser::lastAddress() { return Last(); }

}  // namespace engine
