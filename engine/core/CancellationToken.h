#pragma once
// Cancellation for async tasks. A source fires once; callbacks registered on its
// tokens run synchronously inside Cancel(), so a waiting task unwinds while the
// object that cancelled it (for example a dying component) is still in memory.
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class OperationCanceledException : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
struct CancellationState {
  bool cancelled = false;
  int nextId = 1;
  std::vector<std::pair<int, std::function<void()>>> callbacks;
};
}  // namespace detail

class CancellationToken {
 public:
  CancellationToken() = default;  // never cancelled
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const { return state_ && state_->cancelled; }
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }

  // Runs fn at cancellation (at once when already cancelled). Returns an id for Unregister; 0 when
  // the token can never fire.
  int Register(std::function<void()> fn) const;
  void Unregister(int id) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}
  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->cancelled; }
  // Fires every registered callback once, in registration order.
  void Cancel();

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
