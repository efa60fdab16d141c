#pragma once
// Timed routines: coroutines owned by a component (Behaviour::StartRoutine) or by the
// process-lifetime runner (StartProcessRoutine). A routine runs at once until its first
// wait. Stopping it destroys its frame, so code after the wait never runs and its
// locals are released; nothing is thrown into it.
//
//   engine::Routine Shrink() { co_await engine::WaitForEndOfFrame(); Close(); }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Wait.h"

namespace engine {

class Behaviour;
struct WaitNode;

namespace detail {

struct RoutineRun;

// Routines started so far (main thread only): a teardown that saw none start while its hooks
// ran knows its list of owners with routines is still complete.
inline std::uint64_t routineRunsStarted = 0;

struct RoutinePromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr exception;
  RoutineRun* run = nullptr;  // set when the routine is started or awaited by another
};

}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::RoutinePromiseBase {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().continuation;
        return c ? c : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    struct WaitAwaiter {
      WaitSpec spec;
      promise_type* self;
      bool await_ready() {
        if (spec.kind == WaitSpec::Kind::Until) return spec.until();
        return false;
      }
      void await_suspend(std::coroutine_handle<promise_type> h);
      void await_resume();
      std::shared_ptr<WaitNode> node;
    };
    WaitAwaiter await_transform(WaitSpec spec) { return WaitAwaiter{std::move(spec), this, nullptr}; }

    // A routine may wait for another routine, which runs as part of it.
    struct ChildAwaiter {
      std::coroutine_handle<promise_type> child;
      bool await_ready() noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        child.promise().continuation = parent;
        child.promise().run = parent.promise().run;
        return child;
      }
      void await_resume() {
        if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
      }
    };
    ChildAwaiter await_transform(Routine& r) { return ChildAwaiter{r.handle_}; }
    ChildAwaiter await_transform(Routine&& r) { return ChildAwaiter{r.handle_}; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
// One started routine: the root frame, its current wait and its owner.
struct RoutineRun : std::enable_shared_from_this<RoutineRun> {
  Routine::Handle root;
  std::shared_ptr<WaitNode> waiting;
  // Waits already resumed, with the frame each resumes, kept for reuse: a routine that
  // waits every frame takes one back once the scheduler has let go of it (two frames on)
  // instead of allocating a node and its resume call each time.
  struct SpareWait {
    std::shared_ptr<WaitNode> node;
    std::coroutine_handle<> at;
  };
  SpareWait spareWaits[2];
  std::coroutine_handle<> waitingAt;
  Behaviour* owner = nullptr;  // null on the process-lifetime runner
  bool running = false;
  bool stopRequested = false;
  bool finished = false;

  ~RoutineRun();
  // Continues `at` (the root or a nested routine) and tidies up when the run ends.
  void Resume(std::coroutine_handle<> at);
  void Stop();
};
}  // namespace detail

// Identifies a started routine, for StopRoutine. Reads as finished once it ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> r) : run_(std::move(r)) {}
  bool IsRunning() const {
    auto r = run_.lock();
    return r && !r->finished;
  }
  std::shared_ptr<detail::RoutineRun> Lock() const { return run_.lock(); }

 private:
  std::weak_ptr<detail::RoutineRun> run_;
};

// Starts a routine on the process-lifetime runner: it outlives every scene and object
// and stops only when it ends or the engine shuts down.
RoutineHandle StartProcessRoutine(Routine routine);
void StopProcessRoutine(const RoutineHandle& handle);

}  // namespace engine
