#include "engine/core/Engine.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/InputState.h"
#include "engine/core/Paths.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/platform/Display.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

template <class Fn>
void GuardListener(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("A {} listener threw: {}", what, e.what()));
  } catch (...) {
    Log::Error(fmt::format("A {} listener threw an unknown exception", what));
  }
}
}  // namespace

namespace detail {
Scheduler& CurrentScheduler() { return Engine::Current().scheduler(); }

void ReportTaskFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const OperationCanceledException&) {
    // Cancellation is how a task ends early; nothing to report.
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Unhandled exception in a task: {}", e.what()));
  } catch (...) {
    Log::Error("Unhandled exception in a task");
  }
}
}  // namespace detail

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  previous_ = g_current;
  g_current = this;
  detail::currentTime = &time_;
  if (config_.contentDir.empty()) config_.contentDir = DefaultContentDir();
  if (config_.resourceDir.empty()) config_.resourceDir = DefaultResourceDir();
  RuntimeInitialize::Run(InitializePhase::StaticReset);
  world_ = std::make_unique<World>();
  scheduler_ = std::make_unique<Scheduler>(time_);
  scenes_ = std::make_unique<SceneManager>(*this);
  assets_ = std::make_unique<AssetStore>(config_.contentDir, config_.resourceDir);
  input_ = std::make_unique<InputState>();
}

Engine::~Engine() {
  // Tasks unwind first, while the objects they may touch still exist; then the
  // process routines; then the world goes without hooks (Quit() is the path with hooks).
  scheduler_->CancelAll();
  auto runs = std::move(processRoutines_);
  processRoutines_.clear();
  for (auto& r : runs) r->Stop();
  world_->DestroyEverything(false);
  scheduler_->CancelAll();
  world_.reset();
  g_current = previous_;
  detail::currentTime = previous_ ? &previous_->time_ : nullptr;
}

Engine& Engine::Current() {
  if (!g_current) {
    Log::Error("No engine is running");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

bool Engine::Boot(const std::string& firstSceneAddress) {
  RuntimeInitialize::Run(InitializePhase::BeforeSceneLoad);
  if (RuntimeInitialize::Failed()) return false;  // the hook said why
  const bool ok = scenes_->LoadScene(firstSceneAddress);
  RuntimeInitialize::Run(InitializePhase::AfterSceneLoad);
  return ok;
}

void Engine::Frame() { Frame(config_.fixedFrameDelta); }

void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !hasQuit_; ++i) Frame();
}

void Engine::RunSlot(FrameSlot slot) {
  for (std::size_t i = 0; i < slotHooks_.size(); ++i) {
    if (slotHooks_[i].slot != slot) continue;
    const std::shared_ptr<const std::function<void()>> fn = slotHooks_[i].fn;
    GuardListener("frame slot", *fn);
  }
}

void Engine::Frame(float realDelta) {
  if (hasQuit_) return;
  if (inFrame_) {
    Log::Error("Engine::Frame called from inside a frame; ignored");
    return;
  }
  inFrame_ = true;
  time_.BeginFrame(realDelta);
  // A display mode change asked for last frame takes effect now.
  Display::ApplyPendingHdr();

  // 1. Input: injectors queue their events in the slot; they become this frame's state.
  RunSlot(FrameSlot::PollInput);
  input_->BeginFrame();
  // 2. First-frame starts.
  world_->RunPendingStarts();
  // 3. Fixed steps on scaled time.
  time_.fixedAccumulator += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  int steps = 0;
  while (step > 0 && time_.fixedAccumulator + 1e-9 >= step) {
    if (steps++ == TimeState::kMaxFixedStepsPerFrame) {
      // Behind by more than a frame may catch up: drop the backlog instead of stalling.
      time_.fixedAccumulator = std::fmod(time_.fixedAccumulator, step);
      if (!warnedStepCap_) {
        warnedStepCap_ = true;
        Log::Warning(fmt::format("Physics fell behind: more than {} fixed steps due in one frame; the rest "
                                 "were dropped",
                                 TimeState::kMaxFixedStepsPerFrame));
      }
      break;
    }
    time_.fixedAccumulator -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    world_->RunPendingStarts();
    world_->RunFixedUpdate();
    RunSlot(FrameSlot::PhysicsStep);
    scheduler_->RunPhase(WaitPhase::AfterPhysicsStep);
    time_.inFixedStep = false;
  }
  // 4. Per-frame hooks.
  world_->RunPendingStarts();
  world_->RunUpdate();
  // 5. Waits at the update phase, then tweens and animators.
  scheduler_->RunPhase(WaitPhase::Update);
  RunSlot(FrameSlot::Animation);
  // 6. After all updates.
  world_->RunLateUpdate();
  RunSlot(FrameSlot::CanvasUpdate);
  // 7. Render.
  RunSlot(FrameSlot::Render);
  // 8. End of frame.
  scheduler_->RunPhase(WaitPhase::EndOfFrame);
  // 9. Deferred destruction.
  world_->RunDeferredDestruction();
  inFrame_ = false;
  // 10. Scene changes asked for during the frame, then a requested quit.
  scenes_->ApplyPending();
  RunSlot(FrameSlot::FrameEnd);
  if (quitRequested_) Quit();
}

int Engine::AddSlotHook(FrameSlot slot, std::function<void()> hook) {
  int id = nextId_++;
  slotHooks_.push_back({id, slot, std::make_shared<const std::function<void()>>(std::move(hook))});
  return id;
}

void Engine::RemoveSlotHook(int id) {
  std::erase_if(slotHooks_, [id](const SlotHook& h) { return h.id == id; });
}

void Engine::Quit() {
  if (quitting_) return;
  if (inFrame_) {
    // Tearing down while hooks iterate would free what they stand on: finish the frame first.
    quitRequested_ = true;
    return;
  }
  quitting_ = true;
  auto listeners = quitListeners_;
  for (auto& [id, fn] : listeners) GuardListener("quit", fn);
  world_->SendApplicationQuit();
  // Pending tasks unwind while everything still exists, then every scene goes with hooks.
  scheduler_->CancelAll();
  world_->DestroyEverything(true);
  auto runs = std::move(processRoutines_);
  processRoutines_.clear();
  for (auto& r : runs) r->Stop();
  hasQuit_ = true;
}

void Engine::NotifyFocus(bool focused) {
  auto listeners = focusListeners_;
  for (auto& entry : listeners) GuardListener("focus", [&] { entry.second(focused); });
  world_->SendApplicationFocus(focused);
}

void Engine::NotifyPause(bool paused) {
  auto listeners = pauseListeners_;
  for (auto& entry : listeners) GuardListener("pause", [&] { entry.second(paused); });
  world_->SendApplicationPause(paused);
}

int Engine::AddQuitListener(std::function<void()> fn) {
  int id = nextId_++;
  quitListeners_.emplace(id, std::move(fn));
  return id;
}
int Engine::AddFocusListener(std::function<void(bool)> fn) {
  int id = nextId_++;
  focusListeners_.emplace(id, std::move(fn));
  return id;
}
int Engine::AddPauseListener(std::function<void(bool)> fn) {
  int id = nextId_++;
  pauseListeners_.emplace(id, std::move(fn));
  return id;
}
void Engine::RemoveListener(int id) {
  quitListeners_.erase(id);
  focusListeners_.erase(id);
  pauseListeners_.erase(id);
}

}  // namespace engine
