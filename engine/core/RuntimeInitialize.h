#pragma once
// Start-up hooks by phase. Static reset hooks run when an engine starts (before
// anything else), so each launch (and each test's engine) begins with clean statics;
// BeforeSceneLoad hooks run before the first scene loads (objects they make land in
// it); AfterSceneLoad hooks run once after it has loaded. Within a phase, hooks run
// in registration order.
#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

enum class InitializePhase { StaticReset, BeforeSceneLoad, AfterSceneLoad };

// Thrown by a start-up hook when the program cannot run at all (its data is unreadable):
// its message is logged as an error, the phase's later hooks do not run, and Engine::Boot
// fails without loading the first scene.
class StartupFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RuntimeInitialize {
 public:
  // Returns true so it can seed a static: `static const bool r = RuntimeInitialize::Register(...)`.
  static bool Register(InitializePhase phase, std::string name, std::function<void()> hook);
  // Runs the phase's hooks, each guarded (a throw is logged and the next one runs).
  static void Run(InitializePhase phase);
  static std::size_t Count(InitializePhase phase);
  // Whether a hook has thrown StartupFailure since the last StaticReset run.
  static bool Failed();
};

}  // namespace engine
