#pragma once
// Timed input and commands for scripted runs (--script FILE). One command a line;
// '#' starts a comment. Each line is "<when> <command> [arguments]", where <when> is
// a frame number ("12": at the start of frame 12) or seconds of real time since the
// start ("1.5s": the first frame at or after it). Lines run in file order once due.
//
//   key down|up NAME                 keyboard key ("space", "escape", "a")
//   mouse move X Y (screen pixels, origin bottom-left) | mouse down|up left|right|middle
//   mouse wheel DY (notches, up positive)
//   gamepad down|up BUTTON | gamepad axis NAME VALUE | gamepad connect|disconnect
//   touch down|move|up ID X Y
//   focus true|false                 application focus notification
//   pause true|false                 application pause notification
//   timescale X                      the engine's time scale, 0 to kMaxScriptTimeScale
//   load ADDRESS                     loads a scene (single mode, at the end of the frame)
//   dump FILE                        writes the state dump (StateDump.h)
//   layout FILE                      writes the screen-space UI's layout (LayoutDump.h)
//   screenshot NAME                  writes NAME.png into --screenshot-dir after this frame
//   call OBJECT COMPONENT COMMAND    runs a component's named command (ComponentCommands.h)
//                                    on the first object of that name; a miss logs an error
//   quit                             quits at the end of the frame
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct ScriptCommand {
  int line = 0;
  std::optional<std::int64_t> frame;
  std::optional<double> seconds;
  std::vector<std::string> words;  // the command and its arguments
};

class InputScript {
 public:
  // Far past any game speed; beyond it a frame would be all catch-up steps.
  static constexpr float kMaxScriptTimeScale = 100.0f;

  // Nothing, and `error` naming the line, when a line is malformed.
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);
  static std::optional<InputScript> Load(const std::string& path, std::string& error);

  // Hooks the script into the engine's input slot. The script must outlive the engine's frames.
  void Attach(Engine& engine);
  // Runs every command due in the current frame (the input slot calls it).
  void RunDue(Engine& engine);
  bool Finished() const { return next_ >= commands_.size(); }
  const std::vector<ScriptCommand>& commands() const { return commands_; }

  // What `screenshot NAME` calls (the renderer sets it); unset, the command logs a warning.
  static std::function<void(const std::string&)>& ScreenshotHandler();

 private:
  static std::string Validate(const std::vector<std::string>& words);
  void Execute(Engine& engine, const ScriptCommand& c);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
};

}  // namespace engine
