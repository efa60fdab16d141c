#pragma once
// The show / hide request queue the two overlay services share: repeats of the state
// already shown, or of the request already waiting last, are dropped.
#include <deque>
#include <optional>

struct OverlayRequestQueue {
  bool _isShow = false;
  bool _isAnimating = false;
  std::deque<bool> _pendingRequests;
  bool _hasLastEnqueued = false;
  bool _lastEnqueuedValue = false;

  void EnqueueRequest(bool v) {
    if (!_isAnimating && _pendingRequests.empty() && v == _isShow) return;
    if (_hasLastEnqueued && v == _lastEnqueuedValue) return;
    _pendingRequests.push_back(v);
    _lastEnqueuedValue = v;
    _hasLastEnqueued = true;
  }
  // The next request that differs from the shown state, or none; requests equal to it go.
  std::optional<bool> TakeNext() {
    while (!_pendingRequests.empty()) {
      const bool v = _pendingRequests.front();
      _pendingRequests.pop_front();
      if (_pendingRequests.empty()) _hasLastEnqueued = false;
      if (v != _isShow) return v;
    }
    return std::nullopt;
  }
  void Clear() {
    _isShow = false;
    _isAnimating = false;
    _pendingRequests.clear();
    _hasLastEnqueued = false;
    _lastEnqueuedValue = false;
  }
};
