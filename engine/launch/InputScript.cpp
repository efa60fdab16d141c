/*
 * Reads a script into a list of checked commands and plays them back against the engine frame by
 * frame. Load reads the file and hands its text to Parse, which refuses the whole script at the
 * first bad line. Attach then hooks RunDue into the input slot, where next_ walks the list once
 * and Execute carries out each command that has come due. Execute converts the words again without
 * checking them, so it depends on Validate having accepted every command: a new command needs a
 * branch in both.
 */
#include "engine/launch/InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/ComponentCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/KeyNames.h"
#include "engine/launch/LayoutDump.h"
#include "engine/launch/StateDump.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// stof throws when there is no number or it is out of range, and stops quietly at trailing text,
// so "1.5x" is caught by the length test. It also accepts "inf" and "nan", which isfinite turns
// away. `out` may have been written even when the result is false.
bool ToFloat(const std::string& s, float& out) {
  std::size_t used = 0;
  try {
    out = std::stof(s, &used);
  } catch (...) {
    return false;
  }
  return used == s.size() && std::isfinite(out);
}

// from_chars skips no spaces and takes no plus sign, so "+3" fails, as do "12a" and numbers too
// large for 64 bits.
bool ToInt(const std::string& s, std::int64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool IsBool(const std::string& s) { return s == "true" || s == "false"; }

// The quoted text of a `text "..."` command: its words joined by single spaces, quotes off.
std::optional<std::string> QuotedText(const std::vector<std::string>& w) {
  // Splitting into words has already lost the original spacing, so `text "a   b"` yields "a b".
  std::string joined;
  for (std::size_t i = 1; i < w.size(); ++i) joined += (i > 1 ? " " : "") + w[i];
  // The length test stops a lone quote from serving as both the opening and the closing one. `text
  // ""` passes and gives an empty text, which is not the same as nullopt.
  if (joined.size() < 2 || joined.front() != '"' || joined.back() != '"') return std::nullopt;
  return joined.substr(1, joined.size() - 2);
}

// A byte a script line never holds: control characters (tab and a line's closing carriage
// return aside), DEL, and bytes that do not form UTF-8.
std::string StrayByte(const std::string& line) {
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(line[i]);
    // getline leaves the carriage return of a CRLF line at its end; splitting into words later
    // drops it as whitespace.
    const bool closingReturn = c == '\r' && i + 1 == n;
    if ((c < 0x20 && c != '\t' && !closingReturn) || c == 0x7f)
      return fmt::format("a control byte 0x{:02x} at column {}", c, i + 1);
    // The lead byte tells how many continuation bytes must follow: 0xc3 wants one, 0xe2 two. Bytes
    // from 0x80 that cannot start a sequence, such as a stray 0xa9, are refused.
    std::size_t follow = 0;
    if (c >= 0xc2 && c <= 0xdf) follow = 1;
    else if (c >= 0xe0 && c <= 0xef) follow = 2;
    else if (c >= 0xf0 && c <= 0xf4) follow = 3;
    else if (c >= 0x80) return fmt::format("a byte 0x{:02x} that is not UTF-8 at column {}", c, i + 1);
    for (std::size_t k = 1; k <= follow; ++k) {
      // The length is tested first, so a sequence cut off by the end of the line is reported
      // instead of read past. A continuation byte has 10 as its top bits: 0xa9 & 0xc0 is 0x80.
      if (i + k >= n || (static_cast<unsigned char>(line[i + k]) & 0xc0) != 0x80)
        return fmt::format("a byte 0x{:02x} that is not UTF-8 at column {}", c, i + 1);
    }
    i += follow + 1;
  }
  return {};
}

}  // namespace

// Returns an empty string for a good command, otherwise the message for the user. Needs at least
// one word, which Parse makes sure of. `f` and `i` only receive conversions whose success matters
// here; the values are dropped.
std::string InputScript::Validate(const std::vector<std::string>& w) {
  const std::string& c = w[0];
  const std::size_t n = w.size();
  float f = 0;
  std::int64_t i = 0;
  auto upDown = [&](const std::string& s) { return s == "down" || s == "up"; };
  if (c == "key") {
    if (n != 3 || !upDown(w[1])) return "key wants: key down|up NAME";
    return IsKeyName(w[2]) ? "" : fmt::format("unknown key '{}'", w[2]);
  }
  if (c == "mouse") {
    if (n == 4 && w[1] == "move" && ToFloat(w[2], f) && ToFloat(w[3], f)) return "";
    if (n == 3 && upDown(w[1]) && (w[2] == "left" || w[2] == "right" || w[2] == "middle")) return "";
    if (n == 3 && w[1] == "wheel" && ToFloat(w[2], f)) return "";
    return "mouse wants: mouse move X Y | mouse down|up left|right|middle | mouse wheel DY";
  }
  if (c == "gamepad") {
    if (n == 3 && upDown(w[1]))
      return IsGamepadButtonName(w[2]) ? "" : fmt::format("unknown gamepad button '{}'", w[2]);
    if (n == 4 && w[1] == "axis" && ToFloat(w[3], f)) return "";
    if (n == 2 && (w[1] == "connect" || w[1] == "disconnect")) return "";
    return "gamepad wants: gamepad down|up BUTTON | gamepad axis NAME VALUE | gamepad connect|disconnect";
  }
  if (c == "touch") {
    if (n == 5 && (upDown(w[1]) || w[1] == "move") && ToInt(w[2], i) && ToFloat(w[3], f) && ToFloat(w[4], f))
      return "";
    return "touch wants: touch down|move|up ID X Y";
  }
  if (c == "focus" || c == "pause") return n == 2 && IsBool(w[1]) ? "" : c + " wants true or false";
  if (c == "timescale")
    return n == 2 && ToFloat(w[1], f) && f >= 0 && f <= kMaxScriptTimeScale
               ? ""
               : fmt::format("timescale wants a number from 0 to {}", kMaxScriptTimeScale);
  // Only the number of arguments is checked, not what the name refers to.
  if (c == "load" || c == "dump" || c == "layout" || c == "screenshot") return n == 2 ? "" : c + " wants one argument";
  if (c == "text") return QuotedText(w) ? "" : "text wants a quoted text: text \"...\"";
  if (c == "call") return n == 4 ? "" : "call wants: call OBJECT COMPONENT COMMAND";
  if (c == "quit") return n == 1 ? "" : "quit takes no argument";
  return fmt::format("unknown command '{}'", c);
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so messages give the line an editor shows.
    ++lineNo;
    // Checked before the comment is cut: a NUL or binary junk anywhere means a damaged file.
    if (std::string why = StrayByte(raw); !why.empty()) {
      error = fmt::format("line {}: {}", lineNo, why);
      return std::nullopt;
    }
    // The cut takes no notice of quotes: `text "a#b"` loses its closing quote and Validate refuses
    // it.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    ScriptCommand cmd;
    cmd.line = lineNo;
    const std::string& when = w[0];
    // A closing 's' selects seconds: "1.5s" is cut to "1.5" and stored as 1.5. A bare "s" leaves
    // nothing to convert and is refused. Time may be 0, while frames start at 1.
    if (!when.empty() && when.back() == 's') {
      float s = 0;
      if (!ToFloat(when.substr(0, when.size() - 1), s) || s < 0) {
        error = fmt::format("line {}: '{}' is not a time", lineNo, when);
        return std::nullopt;
      }
      cmd.seconds = s;
    } else {
      std::int64_t f = 0;
      if (!ToInt(when, f) || f < 1) {
        error =
            fmt::format("line {}: '{}' is not a frame number (1 or more) or a time like 1.5s", lineNo, when);
        return std::nullopt;
      }
      cmd.frame = f;
    }
    // Without the time word, words[0] is the command, as Validate and Execute expect.
    cmd.words.assign(w.begin() + 1, w.end());
    if (cmd.words.empty()) {
      error = fmt::format("line {}: a time without a command", lineNo);
      return std::nullopt;
    }
    if (std::string why = Validate(cmd.words); !why.empty()) {
      error = fmt::format("line {}: {}", lineNo, why);
      return std::nullopt;
    }
    // Kept in file order and never sorted by time; RunDue relies on this.
    script.commands_.push_back(std::move(cmd));
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
  // A folder opens as an empty stream, and a device never ends: only files and pipes are scripts.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // If the status query itself fails, the test is passed over and opening the stream decides.
  if (!ec && !std::filesystem::is_regular_file(status) && !std::filesystem::is_fifo(status)) {
    error = fmt::format("the script {} is not a file", path);
    return std::nullopt;
  }
  // Binary mode keeps the bytes unaltered for StrayByte.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = fmt::format("cannot read the script {}", path);
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // bad() reports a failed read only. An empty file gets through and parses to a script with no
  // commands, which is finished from the start.
  if (in.bad()) {
    error = fmt::format("cannot read the script {}", path);
    return std::nullopt;
  }
  return Parse(text.str(), error);
}

void InputScript::Attach(Engine& engine) {
  // The hook keeps this object's address, so the script must not be moved once attached.
  engine.AddSlotHook(FrameSlot::PollInput, [this, &engine] { RunDue(engine); });
}

void InputScript::RunDue(Engine& engine) {
  const TimeState& t = engine.time();
  while (next_ < commands_.size()) {
    const ScriptCommand& c = commands_[next_];
    // Exactly one of frame and seconds is set. Comparing with >= still runs a command whose exact
    // frame or moment was passed over, and the small slack lets 1.4999999999 count as 1.5 when
    // summed frame times round low.
    const bool due = c.frame ? t.frameCount >= *c.frame : t.unscaledTime + 1e-9 >= *c.seconds;
    // The first command not yet due holds back all later ones: a line for frame 5 written after
    // one for frame 10 runs in frame 10, right behind it.
    if (!due) break;
    // Advanced before the command runs, so one that throws or leads back into RunDue is not run
    // twice.
    ++next_;
    Execute(engine, c);
  }
}

void InputScript::Execute(Engine& engine, const ScriptCommand& c) {
  const auto& w = c.words;
  InputState& input = engine.input();
  // Everything except "down" becomes Up, so the branches below must deal with other verbs such as
  // "move" or "axis" before calling it.
  auto kind = [](const std::string& s) {
    return s == "down" ? InputEvent::Kind::Down : InputEvent::Kind::Up;
  };
  const std::string& cmd = w[0];
  if (cmd == "key") {
    input.Inject({InputDevice::Keyboard, kind(w[1]), w[2]});
  } else if (cmd == "mouse") {
    if (w[1] == "move") {
      input.Inject(
          {InputDevice::Mouse, InputEvent::Kind::Move, "position", std::stof(w[2]), std::stof(w[3])});
    } else if (w[1] == "wheel") {
      // The wheel amount goes in the second value, the vertical one, with 0 for the horizontal.
      input.Inject({InputDevice::Mouse, InputEvent::Kind::Wheel, "scroll", 0, std::stof(w[2])});
    } else {
      input.Inject({InputDevice::Mouse, kind(w[1]), w[2]});
    }
  } else if (cmd == "gamepad") {
    if (w[1] == "axis") {
      input.Inject({InputDevice::Gamepad, InputEvent::Kind::Axis, w[2], std::stof(w[3])});
    } else if (w[1] == "connect" || w[1] == "disconnect") {
      input.Inject({InputDevice::Gamepad,
                    w[1] == "connect" ? InputEvent::Kind::Connect : InputEvent::Kind::Disconnect, "pad"});
    } else {
      input.Inject({InputDevice::Gamepad, kind(w[1]), w[2]});
    }
  } else if (cmd == "touch") {
    InputEvent e{InputDevice::Touch, w[1] == "move" ? InputEvent::Kind::Move : kind(w[1]), "touch",
                 std::stof(w[3]), std::stof(w[4])};
    e.touchId = static_cast<int>(std::stoll(w[2]));
    input.Inject(e);
  } else if (cmd == "focus") {
    engine.NotifyFocus(w[1] == "true");
  } else if (cmd == "pause") {
    engine.NotifyPause(w[1] == "true");
  } else if (cmd == "timescale") {
    Time::SetTimeScale(std::stof(w[1]));
  } else if (cmd == "load") {
    engine.scenes().LoadScene(w[1]);
  } else if (cmd == "dump") {
    WriteStateDump(engine, w[1]);
  } else if (cmd == "layout") {
    WriteLayoutDump(engine, w[1]);
  } else if (cmd == "screenshot") {
    // Looked up at each command, so a handler set after the script was attached is still used.
    if (ScreenshotHandler()) ScreenshotHandler()(w[1]);
    else Log::Warning(fmt::format("screenshot {}: nothing draws in this run", w[1]));
  } else if (cmd == "text") {
    input.Inject({InputDevice::Keyboard, InputEvent::Kind::Text, QuotedText(w).value_or("")});
  } else if (cmd == "call") {
    // A failed call is logged with its script line and the script carries on.
    if (std::string why = ComponentCommands::Run(engine.world(), w[1], w[2], w[3]); !why.empty())
      Log::Error(fmt::format("script line {}: call {} {} {}: {}", c.line, w[1], w[2], w[3], why));
  } else if (cmd == "quit") {
    engine.RequestQuit();
  }
}

// Returned by reference so that the caller can assign it. One handler serves every script in the
// process.
std::function<void(const std::string&)>& InputScript::ScreenshotHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

}  // namespace engine
