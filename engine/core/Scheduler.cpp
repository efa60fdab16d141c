/*
 * Parks waits in one list per frame phase and resumes each when its phase runs and its condition
 * holds. A node is marked done before its resume is called, so code run by that resume cannot end
 * it a second time. Cancel only marks a node; its list drops it when RunPhase sweeps or CancelAll
 * empties the list.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() { CancelAll(); }

std::vector<std::shared_ptr<WaitNode>>& Scheduler::List(WaitPhase phase) {
  switch (phase) {
    case WaitPhase::EndOfFrame: return endOfFrame_;
    case WaitPhase::AfterPhysicsStep: return afterPhysics_;
    default: return update_;
  }
}

void Scheduler::Add(const std::shared_ptr<WaitNode>& node) {
  node->registeredFrame = time_.frameCount;
  // During shutdown a new wait is never stored but resumes as cancelled inside this call, so
  // CancelAll gets no new nodes to drain.
  if (shuttingDown_) {
    node->cancelled = true;
    node->done = true;
    node->resume();
    return;
  }
  List(node->spec.Phase()).push_back(node);
  if (node->spec.token.CanBeCanceled()) {
    // The node is listed first because a token that has already fired runs Cancel inside Register.
    // The weak pointer keeps the token's callback from owning the node.
    std::weak_ptr<WaitNode> weak = node;
    node->tokenRegistration = node->spec.token.Register([weak] {
      if (auto n = weak.lock()) Cancel(n);
    });
  }
}

void Scheduler::Cancel(const std::shared_ptr<WaitNode>& node) {
  if (node->done) return;
  node->done = true;
  node->cancelled = true;
  node->resume();
}

bool Scheduler::Ready(WaitNode& node) {
  const WaitSpec& s = node.spec;
  switch (s.kind) {
    case WaitSpec::Kind::NextFrame: return time_.frameCount > node.registeredFrame;
    case WaitSpec::Kind::Delay:
      // Counting starts with the frame after the wait was made, so a wait made during
      // an update is not shortened by that frame's delta.
      if (time_.frameCount <= node.registeredFrame) return false;
      // For a 0.1 s wait made in frame 5 with deltas of 0.04, frames 6, 7 and 8 bring 0.04, 0.08
      // and 0.12, so it ends in frame 8.
      node.elapsed += s.delayType == DelayType::DeltaTime ? time_.deltaTime : time_.unscaledDeltaTime;
      return node.elapsed >= s.seconds;
    case WaitSpec::Kind::Until: return s.until();
    case WaitSpec::Kind::EndOfFrame:
    case WaitSpec::Kind::AfterPhysicsStep: return true;
  }
  return true;
}

void Scheduler::RunPhase(WaitPhase phase) {
  auto& list = List(phase);
  // Waits added while this phase runs belong to its next run.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A resume can call Add and reallocate the list, so the loop goes by index and holds its own
    // pointer to the node.
    std::shared_ptr<WaitNode> node = list[i];
    if (node->done) continue;
    bool ready = true;
    if (node->spec.kind == WaitSpec::Kind::Until) {
      try {
        ready = Ready(*node);
      } catch (...) {
        // A throwing predicate ends the wait with that failure.
        node->error = std::current_exception();
        ready = true;
      }
    } else {
      ready = Ready(*node);
    }
    if (!ready) continue;
    node->done = true;
    node->spec.token.Unregister(node->tokenRegistration);
    node->resume();
  }
  std::erase_if(list, [](const auto& n) { return n->done; });
}

void Scheduler::CancelAll() {
  shuttingDown_ = true;
  for (WaitPhase phase : {WaitPhase::Update, WaitPhase::EndOfFrame, WaitPhase::AfterPhysicsStep}) {
    auto& list = List(phase);
    while (!list.empty()) {
      auto pending = std::move(list);
      list.clear();
      for (auto& n : pending) {
        n->spec.token.Unregister(n->tokenRegistration);
        Cancel(n);
      }
    }
  }
}

std::size_t Scheduler::PendingCount() const {
  auto live = [](const auto& v) {
    return std::count_if(v.begin(), v.end(), [](const auto& n) { return !n->done; });
  };
  return live(update_) + live(endOfFrame_) + live(afterPhysics_);
}

}  // namespace engine
