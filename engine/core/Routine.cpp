/*
 * Starts, resumes and ends coroutine runs. StartRun files a run in its owner's list, or the
 * engine's for process routines, and resumes it up to its first wait. Each wait hands the
 * scheduler a node whose resume call leads back to Resume. When the root frame ends or Stop takes
 * effect, the frame is destroyed and the run leaves its list.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Task.h"
#include "engine/platform/Log.h"

namespace engine {

namespace detail {

namespace {
// An exception_ptr can only be inspected by rethrowing it; it must not be null.
std::string Describe(std::exception_ptr e) {
  try {
    std::rethrow_exception(std::move(e));
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

std::vector<std::shared_ptr<RoutineRun>>* ListOf(RoutineRun& run) {
  if (run.owner) return &RoutinesOf(*run.owner);
  if (Engine* e = Engine::TryCurrent()) return &e->processRoutines();
  return nullptr;
}

void Detach(RoutineRun& run) {
  if (auto* list = ListOf(run)) {
    std::erase_if(*list, [&](const auto& r) { return r.get() == &run; });
  }
}
}  // namespace

std::vector<std::shared_ptr<RoutineRun>>& RoutinesOf(Behaviour& b) { return b.routines_.get(); }

RoutineRun::~RoutineRun() {
  // Covers a run dropped from its list without Stop; after a normal end or Stop, root is already
  // empty.
  if (waiting) waiting->done = true;
  if (root) root.destroy();
}

void RoutineRun::Resume(std::coroutine_handle<> at) {
  if (finished) return;
  // Detach may drop the list's reference, perhaps the last, while members are still in use.
  auto keepAlive = shared_from_this();
  if (waiting) {
    // The older spare goes; the scheduler may still hold this one for the rest of its pass.
    spareWaits[1] = std::move(spareWaits[0]);
    // Stored before resuming, because the routine's next wait looks for a spare during that call.
    spareWaits[0] = {std::move(waiting), waitingAt};
    waiting.reset();
  }
  running = true;
  at.resume();
  running = false;
  // `at` may be a nested routine, whose end continues its parent, so only the root tells whether
  // the run is over.
  if (root.done()) {
    if (root.promise().exception) {
      Log::Error(fmt::format("Routine of {} failed: {}",
                             owner ? owner->TypeName() : std::string("the process runner"),
                             Describe(root.promise().exception)));
    }
    // Set before the frame goes, so a Stop called from a local's destructor returns at once.
    finished = true;
    root.destroy();
    root = {};
    Detach(*this);
  } else if (stopRequested) {
    Stop();
  }
}

void RoutineRun::Stop() {
  if (finished) return;
  if (running) {
    // Destroying a frame from inside itself is undefined: finish at its next wait.
    stopRequested = true;
    return;
  }
  auto keepAlive = shared_from_this();
  finished = true;
  if (waiting) {
    waiting->done = true;
    waiting.reset();
  }
  if (root) {
    root.destroy();
    root = {};
  }
  Detach(*this);
}

RoutineHandle StartRun(Routine routine, Behaviour* owner, std::vector<std::shared_ptr<RoutineRun>>& list) {
  auto run = std::make_shared<RoutineRun>();
  run->root = routine.Release();
  if (!run->root) return {};
  run->owner = owner;
  ++routineRunsStarted;
  run->root.promise().run = run.get();
  // Listed before the first resume: a routine that ends without waiting must be found by Detach,
  // or it would stay in the list.
  list.push_back(run);
  run->Resume(run->root);
  return RoutineHandle(run);
}

}  // namespace detail

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type> h) {
  detail::RoutineRun* run = self->run;
  // A spare no one else holds that resumes this same frame: reused as it stands, its
  // resume call included.
  for (auto& spare : run->spareWaits) {
    // The stored resume call has its frame built in, so a spare fits only that frame.
    if (!spare.node || spare.at != h || spare.node.use_count() != 1) continue;
    node = std::move(spare.node);
    spare = {};
    // Resetting the node would wipe the resume call, so it is taken out and put back.
    std::function<void()> resume = std::move(node->resume);
    *node = WaitNode{};
    node->spec = std::move(spec);
    node->resume = std::move(resume);
    run->waiting = node;
    run->waitingAt = h;
    detail::CurrentScheduler().Add(node);
    return;
  }
  node = std::make_shared<WaitNode>();
  node->spec = std::move(spec);
  // The run owns the node, so a strong reference here would form a cycle; the node is captured raw
  // for the same reason.
  std::weak_ptr<detail::RoutineRun> weak = run->weak_from_this();
  WaitNode* raw = node.get();
  node->resume = [weak, h, raw] {
    auto r = weak.lock();
    if (!r) return;
    if (raw->cancelled) {
      r->Stop();  // the engine is shutting down
      return;
    }
    r->Resume(h);
  };
  run->waiting = node;
  run->waitingAt = h;
  detail::CurrentScheduler().Add(node);
}

void Routine::promise_type::WaitAwaiter::await_resume() {
  // The node is null when an Until condition already held and the routine never suspended.
  if (node && node->error) std::rethrow_exception(node->error);
}

RoutineHandle StartProcessRoutine(Routine routine) {
  return detail::StartRun(std::move(routine), nullptr, Engine::Current().processRoutines());
}

void StopProcessRoutine(const RoutineHandle& handle) {
  if (auto r = handle.Lock()) r->Stop();
}

}  // namespace engine
