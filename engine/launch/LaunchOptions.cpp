/*
 * Turns an argument list into launch settings in one left-to-right pass. Number texts go through
 * ParseInteger or ParseSeconds, which refuse a text with leftover characters. The first unknown
 * option or bad value sets the error text and ends the pass, so a half-filled result never reaches
 * the caller. The pass starts at element 0, so the caller must leave the program's own name out of
 * the list.
 */
#include "engine/launch/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

template <class T>
bool ParseInteger(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  // from_chars skips no blanks and takes no plus sign. It stops at the first foreign character, so
  // "12x" leaves ptr before the end and fails; an empty text or an overflow fails through ec.
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseSeconds(const std::string& text, double& out) {
  std::size_t used = 0;
  try {
    // stod throws on text without a number or out of range, hence the catch. It also reads "inf"
    // and "nan", which the isfinite test below turns away.
    out = std::stod(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size() && std::isfinite(out) && out >= 0;
}

}  // namespace

const char* LaunchOptions::Usage() {
  return "usage: game [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--seed N]\n"
         "            [--dump-state FILE] [--script FILE] [--scene ADDRESS] [--mobile[=WxH]]\n"
         "            [--screenshot-dir DIR] [--param NAME=VALUE]...\n";
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = fmt::format("{} needs a value", a);
        return false;
      }
      // Moving i here makes the loop step over the value. The next argument is taken whatever it
      // looks like, so "--script --headless" names a script called "--headless".
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--mobile") {
      // Leaves the width and height alone, so a size from an earlier --mobile=WxH stays.
      o.mobile = true;
    } else if (a.rfind("--mobile=", 0) == 0) {
      const std::string shape = a.substr(9);
      const std::size_t x = shape.find('x');
      std::int64_t w = 0, h = 0;
      // The npos test must come first, since x + 1 would wrap to 0. "800x600x2" fails because
      // "600x2" is no integer. The limits are checked in 64 bits, before the casts to int.
      if (x == std::string::npos || !ParseInteger(shape.substr(0, x), w) || !ParseInteger(shape.substr(x + 1), h) ||
          w < 320 || h < 320 || w > 8192 || h > 8192) {
        error = fmt::format("--mobile= wants a screen size WIDTHxHEIGHT, each 320 to 8192 pixels, not '{}'", shape);
        return std::nullopt;
      }
      o.mobile = true;
      o.mobileWidth = static_cast<int>(w);
      o.mobileHeight = static_cast<int>(h);
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad argument after --help still fails.
      o.help = true;
    } else if (a == "--frames") {
      std::int64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseInteger(v, n) || n < 0) {
        error = fmt::format("--frames wants a whole number of 0 or more, not '{}'", v);
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseSeconds(v, s)) {
        error = fmt::format("--seconds wants a number of 0 or more, not '{}'", v);
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--seed") {
      // The unsigned 32-bit type does the range check: "-1" and "4294967296" both fail in
      // ParseInteger.
      std::uint32_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseInteger(v, n)) {
        error = fmt::format("--seed wants a whole number from 0 to {}, not '{}'",
                            std::numeric_limits<std::uint32_t>::max(), v);
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--param") {
      if (!value(v)) return std::nullopt;
      const auto eq = v.find('=');
      if (eq == std::string::npos || eq == 0) {
        error = fmt::format("--param wants NAME=VALUE, not '{}'", v);
        return std::nullopt;
      }
      // Splits at the first '=': "a=b=c" gives the name "a" and the value "b=c", and "a=" gives an
      // empty value. Repeated names are kept as separate entries.
      o.params.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (a == "--data-dir" || a == "--dump-state" || a == "--script" || a == "--scene" ||
               a == "--screenshot-dir") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        error = fmt::format("{} needs a non-empty value", a);
        return std::nullopt;
      }
      if (a == "--data-dir") o.dataDir = v;
      if (a == "--dump-state") o.dumpState = v;
      if (a == "--script") o.script = v;
      if (a == "--scene") o.scene = v;
      if (a == "--screenshot-dir") o.screenshotDir = v;
    } else {
      error = fmt::format("unknown option '{}'", a);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace engine
