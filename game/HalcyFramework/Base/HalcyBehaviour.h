#pragma once
// Base of the game-world behaviours (player, enemies, weapons, attacks, status
// effects, scene controllers). Binds the engine callbacks to the hooks, scales the
// frame deltas by a global and a per-object factor and obeys the update stops.
#include <cstdint>
#include <type_traits>

#include "game/HalcyFramework/Base/IHalcyBehaviour.h"

class HalcyBehaviour : public IHalcyBehaviour {
 public:
  // The global update stop (pause); only TimeScaleHelper::IsPaused writes it.
  static bool BehaviourUpdateStop;
  // The global behaviour time factor.
  static float BehaviourTimeScale;

  bool CurrentUpdateStop = false;
  float CurrentTimeScale = 1.0f;

  // Called in place of OnUpdate while either update stop is set.
  virtual void OnStopUpdate() {}

  // Engine frame delta x BehaviourTimeScale x CurrentTimeScale, stored in behaviourDeltaTime.
  float GetBehaviourDeltaTime();
  // Engine physics step x BehaviourTimeScale x CurrentTimeScale, stored in behaviourFixedDeltaTime.
  float GetBehaviourFixedDeltaTime();

  // Also enters the behaviour in the late update, where the countdown runs.
  void DeactiveAfterFrame(int delayFrame) override;

  // The frame phases a subclass T is visited in (engine::HookTraits asks): the frame step
  // always (OnUpdate is abstract); the physics step only when T has OnFixedUpdate, so
  // behaviourFixedDeltaTime is refreshed only for those (GetBehaviourFixedDeltaTime reads it
  // at any time); the late update only when T has OnLateUpdate, or from the moment a
  // deferred deactivation is armed. A subclass binding an engine callback itself, or one
  // whose hook cannot be named from here, is visited in that phase.
  template <class T>
  static constexpr std::uint8_t FrameHooksOf() {
    std::uint8_t hooks = engine::kHookUpdate;
    if (BindsFixedStep<T>()) hooks |= engine::kHookFixedUpdate;
    if (BindsLateStep<T>()) hooks |= engine::kHookLateUpdate;
    return hooks;
  }

 protected:
  // A subclass may bind one of these itself; its own binding then replaces the hook call.
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Stopped() const { return BehaviourUpdateStop || CurrentUpdateStop; }

  template <class T>
  static constexpr bool BindsFixedStep() {
    if constexpr (requires {
                    &T::OnFixedUpdate;
                    &T::FixedUpdate;
                  }) {
      return !std::is_same_v<decltype(&T::OnFixedUpdate), void (IHalcyBehaviour::*)(float)> ||
             !std::is_same_v<decltype(&T::FixedUpdate), void (HalcyBehaviour::*)()>;
    } else {
      return true;
    }
  }
  template <class T>
  static constexpr bool BindsLateStep() {
    if constexpr (requires {
                    &T::OnLateUpdate;
                    &T::LateUpdate;
                    &T::DeactiveAfterFrame;
                  }) {
      return !std::is_same_v<decltype(&T::OnLateUpdate), void (IHalcyBehaviour::*)(float)> ||
             !std::is_same_v<decltype(&T::LateUpdate), void (HalcyBehaviour::*)()> ||
             !std::is_same_v<decltype(&T::DeactiveAfterFrame), void (HalcyBehaviour::*)(int)>;
    } else {
      return true;
    }
  }
};
