#pragma once
// Holds every suspended task and routine wait and resumes them at their phase of
// the frame (see FrameLoop.h). Cancellation resumes a task at once, inside Cancel().
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Wait.h"

namespace engine {

struct WaitNode {
  WaitSpec spec;
  std::function<void()> resume;  // continues the coroutine (a task or a routine run)
  std::int64_t registeredFrame = 0;
  double elapsed = 0;
  bool done = false;       // resumed, cancelled or dropped: the scheduler forgets it
  bool cancelled = false;  // resumed because its token fired or the engine shut down
  int tokenRegistration = 0;
  std::exception_ptr error;  // a wait-until predicate threw; the waiter rethrows it
};

class Scheduler {
 public:
  explicit Scheduler(const TimeState& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Registers a wait; a token that has already fired resumes the node at once.
  void Add(const std::shared_ptr<WaitNode>& node);

  void RunPhase(WaitPhase phase);
  // Resumes every pending task as cancelled so each unwinds; used at shutdown.
  void CancelAll();
  bool ShuttingDown() const { return shuttingDown_; }
  std::size_t PendingCount() const;

  // Cancels one node now (its token fired).
  static void Cancel(const std::shared_ptr<WaitNode>& node);

 private:
  bool Ready(WaitNode& node);
  std::vector<std::shared_ptr<WaitNode>>& List(WaitPhase phase);

  const TimeState& time_;
  std::vector<std::shared_ptr<WaitNode>> update_, endOfFrame_, afterPhysics_;
  bool shuttingDown_ = false;
};

}  // namespace engine
