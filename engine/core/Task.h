#pragma once
// Async tasks on C++20 coroutines. A Task starts at once and runs until its first
// wait; it resumes on the main thread at the wait's phase. Awaiting a Task waits for
// it and rethrows its failure. A Task that is dropped (or Forget()-ed) before it ends
// keeps running and frees itself; its failure, unless a cancellation, is logged.
//
//   engine::Task Blink(engine::CancellationToken ct) {
//     co_await engine::Tasks::Delay(100, engine::DelayType::DeltaTime, ct);
//   }
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/core/Wait.h"

namespace engine {

namespace detail {
void ReportTaskFailure(std::exception_ptr error);
Scheduler& CurrentScheduler();

struct TaskPromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr exception;
  bool detached = false;
  bool observed = false;

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { exception = std::current_exception(); }

  // Turns a WaitSpec into a scheduler registration; other awaitables pass through.
  struct WaitAwaiter {
    WaitSpec spec;
    std::shared_ptr<WaitNode> node;
    bool await_ready() {
      if (spec.token.IsCancellationRequested()) return true;
      if (spec.kind == WaitSpec::Kind::Until) return spec.until();
      return false;
    }
    void await_suspend(std::coroutine_handle<> h) {
      node = std::make_shared<WaitNode>();
      node->spec = std::move(spec);
      node->resume = [h] { h.resume(); };
      CurrentScheduler().Add(node);
    }
    void await_resume() {
      if (node) {
        if (node->error) std::rethrow_exception(node->error);
        if (node->cancelled) throw OperationCanceledException();
      } else if (spec.token.IsCancellationRequested()) {
        throw OperationCanceledException();
      }
    }
  };
  WaitAwaiter await_transform(WaitSpec spec) { return WaitAwaiter{std::move(spec), nullptr}; }
  template <class A>
  A&& await_transform(A&& awaitable) {
    return std::forward<A>(awaitable);
  }
};

template <class Promise>
struct TaskFinalAwaiter {
  bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.detached) {
      if (p.exception) ReportTaskFailure(p.exception);
      h.destroy();
    }
    return std::noop_coroutine();
  }
  void await_resume() noexcept {}
};
}  // namespace detail

template <class T = void>
class Task;

namespace detail {
template <class T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> value;
  Task<T> get_return_object();
  TaskFinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};
template <>
struct TaskPromise<void> : TaskPromiseBase {
  Task<void> get_return_object();
  TaskFinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
  void return_void() {}
};
}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Task() { Release(); }

  bool IsValid() const { return static_cast<bool>(handle_); }
  bool IsCompleted() const { return !handle_ || handle_.done(); }
  bool IsFaulted() const { return handle_ && handle_.done() && handle_.promise().exception; }
  bool IsCanceled() const {
    if (!IsFaulted()) return false;
    try {
      std::rethrow_exception(handle_.promise().exception);
    } catch (const OperationCanceledException&) {
      return true;
    } catch (...) {
      return false;
    }
  }

  // Lets the task run on by itself; a failure other than cancellation is logged.
  void Forget() { Release(); }

  auto operator co_await() && noexcept { return Awaiter{handle_}; }
  auto operator co_await() & noexcept { return Awaiter{handle_}; }

 private:
  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return !h || h.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { h.promise().continuation = awaiting; }
    T await_resume() {
      if (!h) {
        if constexpr (std::is_void_v<T>) return;
        else throw std::logic_error("awaited an empty task");
      }
      auto& p = h.promise();
      p.observed = true;
      if (p.exception) std::rethrow_exception(p.exception);
      if constexpr (!std::is_void_v<T>) return std::move(*p.value);
    }
  };

  void Release() {
    if (!handle_) return;
    auto& p = handle_.promise();
    if (handle_.done()) {
      if (p.exception && !p.observed) detail::ReportTaskFailure(p.exception);
      handle_.destroy();
    } else {
      p.detached = true;  // the frame frees itself when it ends
    }
    handle_ = {};
  }

  Handle handle_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace engine
