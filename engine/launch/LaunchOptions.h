#pragma once
// The game executable's command line.
//   --headless          no window or audio device; a fixed frame delta
//   --frames N          quit after N frames
//   --seconds S         quit after S seconds (of the fixed clock when headless)
//   --data-dir DIR      the per-application data folder
//   --seed N            seeds the random stream
//   --dump-state FILE   writes the loaded scenes' object tree as JSON before quitting
//   --script FILE       timed input and commands (InputScript.h)
//   --scene ADDRESS     starts in this scene instead of the game's first scene
//   --mobile[=WxH]      the platform reports a phone (Platform::SimulatePhone), 2400x1080 or
//                       the screen size given (each side 320..8192 pixels)
//   --screenshot-dir D  where `screenshot NAME` script commands and the last frame are written
//   --param NAME=VALUE  a named value for the first scene (repeatable; the game reads them)
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct LaunchOptions {
  bool headless = false;
  bool help = false;
  bool mobile = false;
  // The phone's screen in pixels (with --mobile=WxH); 0 for the default phone.
  int mobileWidth = 0;
  int mobileHeight = 0;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::optional<std::string> dataDir;
  std::optional<std::uint32_t> seed;
  std::optional<std::string> dumpState;
  std::optional<std::string> script;
  std::optional<std::string> scene;
  std::optional<std::string> screenshotDir;
  std::vector<std::pair<std::string, std::string>> params;  // in the order given

  // Fills `error` and returns nothing on an unknown option or a bad value.
  static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};

}  // namespace engine
