#pragma once
// One running engine instance: the world, clocks, scheduler, scenes, assets and input,
// and the frame loop over them (FrameLoop.h). Engine::Current() is the instance that
// the static facades (GameObject::Create, Time::, Application::) act on.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {

class World;
class Scheduler;
class SceneManager;
class AssetStore;
class InputState;
namespace detail {
struct RoutineRun;
}

struct EngineConfig {
  bool headless = true;
  float fixedFrameDelta = 1.0f / 60.0f;  // the frame delta of headless runs
  std::filesystem::path contentDir;      // empty: <dir of the executable>/../content
  std::filesystem::path resourceDir;     // empty: <dir of the executable>/../resources
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  const EngineConfig& config() const { return config_; }
  World& world() { return *world_; }
  TimeState& time() { return time_; }
  Scheduler& scheduler() { return *scheduler_; }
  SceneManager& scenes() { return *scenes_; }
  AssetStore& assets() { return *assets_; }
  InputState& input() { return *input_; }
  std::vector<std::shared_ptr<detail::RoutineRun>>& processRoutines() { return processRoutines_; }

  // Runs the start-up hooks before the first scene, loads it, then the after-load hooks.
  // False when the scene is unknown or a hook threw StartupFailure (no scene is loaded then).
  bool Boot(const std::string& firstSceneAddress);

  // One frame with the configured fixed delta (headless) or the given real delta.
  void Frame();
  void Frame(float realDelta);
  void RunFrames(int count);
  bool InFrame() const { return inFrame_; }

  int AddSlotHook(FrameSlot slot, std::function<void()> hook);
  void RemoveSlotHook(int id);

  // Application notifications.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // The quit sequence now (at the end of the frame when called during one): quit
  // listeners and hooks, then every scene torn down with hooks.
  void Quit();
  bool IsQuitting() const { return quitting_; }
  bool HasQuit() const { return hasQuit_; }
  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  int AddQuitListener(std::function<void()> fn);
  int AddFocusListener(std::function<void(bool)> fn);
  int AddPauseListener(std::function<void(bool)> fn);
  void RemoveListener(int id);
  // The same registrations held as connections that remove themselves.
  [[nodiscard]] Connection ConnectQuit(std::function<void()> fn) {
    return Scoped(AddQuitListener(std::move(fn)));
  }
  [[nodiscard]] Connection ConnectFocus(std::function<void(bool)> fn) {
    return Scoped(AddFocusListener(std::move(fn)));
  }
  [[nodiscard]] Connection ConnectPause(std::function<void(bool)> fn) {
    return Scoped(AddPauseListener(std::move(fn)));
  }

 private:
  void RunSlot(FrameSlot slot);
  Connection Scoped(int id) {
    return Connection(alive_, [this, id] { RemoveListener(id); });
  }

  EngineConfig config_;
  TimeState time_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<AssetStore> assets_;
  std::unique_ptr<InputState> input_;
  std::vector<std::shared_ptr<detail::RoutineRun>> processRoutines_;
  struct SlotHook {
    int id;
    FrameSlot slot;
    // Shared, so a run holds the hook (which may remove itself) without copying it.
    std::shared_ptr<const std::function<void()>> fn;
  };
  std::vector<SlotHook> slotHooks_;
  std::map<int, std::function<void()>> quitListeners_;
  std::map<int, std::function<void(bool)>> focusListeners_, pauseListeners_;
  int nextId_ = 1;
  bool inFrame_ = false;
  bool warnedStepCap_ = false;
  bool quitRequested_ = false;
  bool quitting_ = false;
  bool hasQuit_ = false;
  Engine* previous_ = nullptr;
  // Expires with the engine, so connections outliving it do nothing.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// Application-level facade over the current engine.
class Application {
 public:
  static void Quit() { Engine::Current().RequestQuit(); }
  static bool isQuitting() { return Engine::Current().IsQuitting(); }
  static bool isHeadless() { return Engine::Current().config().headless; }
};

}  // namespace engine
