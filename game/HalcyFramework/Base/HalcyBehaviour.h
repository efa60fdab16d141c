#pragma once
// Base of the game-world behaviours (player, enemies, weapons, attacks, status
// effects, scene controllers). Binds the engine callbacks to the hooks, scales the
// frame deltas by a global and a per-object factor and obeys the update stops.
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
};
