#pragma once
// A component with lifecycle hooks and an enabled flag. The World calls the hooks;
// FrameLoop.h documents when. Every hook call is guarded: a throwing hook is logged
// and the frame goes on.
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
namespace detail {
std::vector<std::shared_ptr<RoutineRun>>& RoutinesOf(Behaviour& b);
// A behaviour's running routines, held behind one pointer made by the first routine: few
// behaviours run any, and the list's room is kept for the next ones.
class RoutineList {
 public:
  using Runs = std::vector<std::shared_ptr<RoutineRun>>;
  bool empty() const { return !runs_ || runs_->empty(); }
  std::size_t size() const { return runs_ ? runs_->size() : 0; }
  Runs& get() {
    if (!runs_) runs_ = std::make_unique<Runs>();
    return *runs_;
  }
  // Hands the runs over and leaves the list empty.
  Runs take() {
    if (!runs_) return {};
    Runs out = std::move(*runs_);
    runs_->clear();
    return out;
  }

 private:
  std::unique_ptr<Runs> runs_;
};
RoutineHandle StartRun(Routine routine, Behaviour* owner, std::vector<std::shared_ptr<RoutineRun>>& list);
}  // namespace detail

// The per-frame hooks a behaviour type overrides; the World visits a behaviour only in
// the phases whose hook it has.
enum HookMask : std::uint8_t {
  kHookFixedUpdate = 1,
  kHookUpdate = 2,
  kHookLateUpdate = 4,
  kHookAllFrames = kHookFixedUpdate | kHookUpdate | kHookLateUpdate,
  // OnDisable or OnDestroy: a teardown whose behaviours have neither (and no routines or
  // destroy tokens) runs no code, so it skips the passes that call them.
  kHookTeardown = 8,
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  // Runs OnEnable/OnDisable inside the call when the object is active in its hierarchy.
  void SetEnabled(bool enabled);
  // OnEnable has run and OnDisable has not run since.
  bool isActiveAndEnabled() const { return enabledState_; }
  bool HasStarted() const { return started_; }
  bool HasAwoken() const { return awoken_; }

  // Order within each phase: lower first, then creation order. Read once, when added.
  virtual int ExecutionOrder() const { return 0; }

  // Timed routines of this component. They stop (their frames are destroyed) when the
  // object is deactivated or destroyed; disabling the component alone does not stop them.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  std::size_t RunningRoutineCount() const;

  // Fires when this component's game object is destroyed.
  CancellationToken GetCancellationTokenOnDestroy() const;

 protected:
  Behaviour() { isBehaviour_ = true; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // After SetParent: on every behaviour of the moved subtree, then on the old and new parents.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

  // Adds frame phases (HookMask bits) this behaviour is visited in from now on, for a base
  // whose hooks only sometimes have work (a deferred step armed at run time). Order within
  // the phase is that of a behaviour added now.
  void AddFrameHooks(std::uint8_t hooks);

 private:
  friend class World;
  friend struct HookTraits;
  friend class PhaseList;
  friend std::vector<std::shared_ptr<detail::RoutineRun>>& detail::RoutinesOf(Behaviour& b);
  // Small: the fields of every kind follow, and most of those are read every frame.
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyHooked_ = false;
  std::uint8_t hooks_ = kHookAllFrames | kHookTeardown;  // narrowed by AddComponent from the static type
  int executionOrder_ = 0;
  std::uint32_t listSlots_[4] = {};  // places in the World's phase lists
  detail::RoutineList routines_;
};

// Which frame hooks T overrides, read from the type at compile time. A hook that
// cannot be named from here (a private override, an overload) counts as overridden,
// so such a behaviour is always visited.
//
// A base class whose engine hooks forward to hooks of its own can say which phases a
// subclass needs with a public `template <class T> static constexpr std::uint8_t
// FrameHooksOf()`; that answer then replaces the reading of the engine hooks.
struct HookTraits {
  template <class T>
  static constexpr std::uint8_t Of() {
    if constexpr (requires {
                    { T::template FrameHooksOf<T>() } -> std::convertible_to<std::uint8_t>;
                  }) {
      return T::template FrameHooksOf<T>();
    } else {
      return Bit<T>(FixedUpdateOf<T>(), kHookFixedUpdate) | Bit<T>(UpdateOf<T>(), kHookUpdate) |
             Bit<T>(LateUpdateOf<T>(), kHookLateUpdate);
    }
  }

 private:
  using Hook = void (Behaviour::*)();
  enum class Seen { Base, Other };
  template <class T>
  static constexpr std::uint8_t Bit(Seen seen, std::uint8_t bit) {
    return seen == Seen::Base ? 0 : bit;
  }
  template <class T>
  static constexpr Seen FixedUpdateOf() {
    if constexpr (requires { &T::FixedUpdate; })
      return std::is_same_v<decltype(&T::FixedUpdate), Hook> ? Seen::Base : Seen::Other;
    else return Seen::Other;
  }
  template <class T>
  static constexpr Seen UpdateOf() {
    if constexpr (requires { &T::Update; })
      return std::is_same_v<decltype(&T::Update), Hook> ? Seen::Base : Seen::Other;
    else return Seen::Other;
  }
  template <class T>
  static constexpr Seen LateUpdateOf() {
    if constexpr (requires { &T::LateUpdate; })
      return std::is_same_v<decltype(&T::LateUpdate), Hook> ? Seen::Base : Seen::Other;
    else return Seen::Other;
  }
  template <class T>
  static constexpr Seen OnDisableOf() {
    if constexpr (requires { &T::OnDisable; })
      return std::is_same_v<decltype(&T::OnDisable), Hook> ? Seen::Base : Seen::Other;
    else return Seen::Other;
  }
  template <class T>
  static constexpr Seen OnDestroyOf() {
    if constexpr (requires { &T::OnDestroy; })
      return std::is_same_v<decltype(&T::OnDestroy), Hook> ? Seen::Base : Seen::Other;
    else return Seen::Other;
  }

 public:
  // kHookTeardown when T overrides OnDisable or OnDestroy.
  template <class T>
  static constexpr std::uint8_t TeardownOf() {
    return Bit<T>(OnDisableOf<T>(), kHookTeardown) | Bit<T>(OnDestroyOf<T>(), kHookTeardown);
  }

  template <class T>
  static void Mark(T& behaviour) {
    static_cast<Behaviour&>(behaviour).hooks_ = static_cast<std::uint8_t>(Of<T>() | TeardownOf<T>());
  }
};

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

}  // namespace engine
