#pragma once
// Event<Args...>: a list of listeners called in the order they were added, the way UI
// controls publish clicks and value changes.
//
// What a listener may do while the event is being invoked:
//  - add listeners: they are called from the next Invoke on, not by the running one;
//  - remove any listener, itself included: a removed listener is not called afterwards,
//    and its function stays alive until the running call returns;
//  - invoke the same event again (nested Invokes each see the list as it was when they began);
//  - destroy or move the Event itself (or the object that owns it): the running Invoke
//    stops after the current listener, and touches nothing that was freed.
// A listener that throws is logged as an error with the exception's text; the others
// still run. Main thread only, like the scene objects.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Connection.h"
#include "engine/platform/Log.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  ~Event() {
    if (state_) state_->dead = true;
  }
  // A copy gets its own list with the same listeners (and ids); nothing is shared.
  Event(const Event& other) : state_(other.CopyState()) {}
  Event& operator=(const Event& other) {
    if (this != &other) Replace(other.CopyState());
    return *this;
  }
  // A move hands the list over; an Invoke running on the source carries on with it.
  Event(Event&& other) noexcept : state_(std::move(other.state_)) {}
  Event& operator=(Event&& other) noexcept {
    if (this != &other) Replace(std::move(other.state_));
    return *this;
  }

  // Returns an id for RemoveListener; ids are never reused within one event. An empty
  // function is not added and gets 0.
  int AddListener(Listener listener) {
    if (!listener) return 0;
    State& s = EnsureState();
    const int id = ++s.lastId;
    s.slots.push_back({id, std::make_unique<Listener>(std::move(listener))});
    return id;
  }

  // The same, held as a connection that removes the listener when it goes. It follows
  // the listener list when the Event is moved, and does nothing once the Event is gone.
  [[nodiscard]] Connection Connect(Listener listener) {
    const int id = AddListener(std::move(listener));
    if (id == 0) return {};
    std::weak_ptr<State> weak = state_;
    return Connection(state_, [weak, id] {
      if (auto s = weak.lock(); s && !s->dead) RemoveFrom(*s, id);
    });
  }

  // False when no listener has that id (already removed, or never added).
  bool RemoveListener(int id) {
    if (!state_ || id <= 0) return false;
    return RemoveFrom(*state_, id);
  }

  void RemoveAllListeners() {
    if (!state_) return;
    State& s = *state_;
    if (s.depth > 0) {
      for (Slot& slot : s.slots) slot.id = 0;
      s.hasDropped = true;
    } else {
      s.slots.clear();
    }
  }

  std::size_t listenerCount() const {
    if (!state_) return 0;
    std::size_t n = 0;
    for (const Slot& slot : state_->slots)
      if (slot.id != 0) ++n;
    return n;
  }

  void Invoke(Args... args) {
    if (!state_) return;
    // Holding the state keeps it alive if this Event is destroyed or moved meanwhile.
    std::shared_ptr<State> keep = state_;
    State& s = *keep;
    const std::size_t count = s.slots.size();
    ++s.depth;
    for (std::size_t i = 0; i < count && !s.dead; ++i) {
      if (s.slots[i].id == 0) continue;
      // The function lives in its own allocation, so appending to slots cannot move it,
      // and a removal only marks it until the outermost Invoke is done.
      Listener& listener = *s.slots[i].listener;
      try {
        listener(args...);
      } catch (const std::exception& e) {
        Log::Error(fmt::format("Event listener threw: {}", e.what()));
      } catch (...) {
        Log::Error("Event listener threw a non-standard exception");
      }
    }
    if (--s.depth == 0 && s.hasDropped && !s.dead) Compact(s);
  }

 private:
  struct Slot {
    int id = 0;  // 0: removed during an Invoke, erased once no Invoke runs
    std::unique_ptr<Listener> listener;
  };
  struct State {
    std::vector<Slot> slots;
    int lastId = 0;
    int depth = 0;  // Invokes running on this list
    bool hasDropped = false;
    bool dead = false;  // its Event is gone; running Invokes stop
  };

  State& EnsureState() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }

  std::shared_ptr<State> CopyState() const {
    if (!state_) return nullptr;
    auto copy = std::make_shared<State>();
    copy->lastId = state_->lastId;
    for (const Slot& slot : state_->slots)
      if (slot.id != 0) copy->slots.push_back({slot.id, std::make_unique<Listener>(*slot.listener)});
    return copy;
  }

  void Replace(std::shared_ptr<State> next) {
    if (state_) state_->dead = true;
    state_ = std::move(next);
  }

  static bool RemoveFrom(State& s, int id) {
    for (std::size_t i = 0; i < s.slots.size(); ++i) {
      if (s.slots[i].id != id) continue;
      Drop(s, i);
      return true;
    }
    return false;
  }

  static void Drop(State& s, std::size_t i) {
    if (s.depth > 0) {
      s.slots[i].id = 0;
      s.hasDropped = true;
    } else {
      s.slots.erase(s.slots.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  static void Compact(State& s) {
    std::erase_if(s.slots, [](const Slot& slot) { return slot.id == 0; });
    s.hasDropped = false;
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
