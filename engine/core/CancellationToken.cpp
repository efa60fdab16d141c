/*
 * Stores, removes and fires callbacks on the state that a source shares with its tokens. Cancel
 * raises the flag before the first callback runs, so one registered during the firing runs at once
 * instead of being stored.
 */
#include "engine/core/CancellationToken.h"

#include <algorithm>

namespace engine {

int CancellationToken::Register(std::function<void()> fn) const {
  if (!state_) return 0;
  if (state_->cancelled) {
    fn();
    return 0;
  }
  int id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(fn));
  return id;
}

void CancellationToken::Unregister(int id) const {
  // Ids start at 1, so 0 can stand for a callback that was never stored.
  if (!state_ || id == 0) return;
  auto& cbs = state_->callbacks;
  cbs.erase(std::remove_if(cbs.begin(), cbs.end(), [id](const auto& c) { return c.first == id; }), cbs.end());
}

void CancellationTokenSource::Cancel() {
  if (state_->cancelled) return;
  state_->cancelled = true;
  // Callbacks may unregister others while we run, so take them all first.
  auto callbacks = std::move(state_->callbacks);
  state_->callbacks.clear();
  for (auto& [id, fn] : callbacks) fn();
}

}  // namespace engine
