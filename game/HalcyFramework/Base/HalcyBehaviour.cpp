/*
 * Forwards the engine callbacks to the On hooks, with deltas scaled by the global and per-object
 * factors. Update stores the scaled delta and LateUpdate hands on that stored value. Either stop
 * flag swaps OnUpdate for OnStopUpdate and silences the fixed and late hooks, which also holds a
 * pending deactivation countdown.
 */
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"

bool HalcyBehaviour::BehaviourUpdateStop = false;
float HalcyBehaviour::BehaviourTimeScale = 1.0f;

namespace {
const bool kResetRegistered =
    engine::RuntimeInitialize::Register(engine::InitializePhase::StaticReset, "HalcyBehaviour statics", [] {
      HalcyBehaviour::BehaviourUpdateStop = false;
      HalcyBehaviour::BehaviourTimeScale = 1.0f;
    });
}  // namespace

float HalcyBehaviour::GetBehaviourDeltaTime() {
  behaviourDeltaTime = engine::Time::deltaTime() * BehaviourTimeScale * CurrentTimeScale;
  return behaviourDeltaTime;
}

float HalcyBehaviour::GetBehaviourFixedDeltaTime() {
  behaviourFixedDeltaTime = engine::Time::fixedDeltaTime() * BehaviourTimeScale * CurrentTimeScale;
  return behaviourFixedDeltaTime;
}

void HalcyBehaviour::DeactiveAfterFrame(int delayFrame) {
  IHalcyBehaviour::DeactiveAfterFrame(delayFrame);
  // The base call does nothing on an inactive object, so the flag is tested before the late step
  // is requested.
  if (IsWillDeactive) AddFrameHooks(engine::kHookLateUpdate);
}

void HalcyBehaviour::Awake() { OnAwake(); }

void HalcyBehaviour::OnEnable() {
  // The enable before the first frame is not forwarded: the first OnOnEnable follows OnStart.
  if (_is_start) OnOnEnable();
}

void HalcyBehaviour::Start() {
  OnStart();
  // _is_start is set only after both hooks, so OnEnable cannot forward a second OnOnEnable during
  // OnStart.
  if (!_is_start) OnOnEnable();
  _is_start = true;
}

void HalcyBehaviour::Update() {
  const float d = GetBehaviourDeltaTime();
  if (Stopped()) {
    OnStopUpdate();
  } else {
    OnUpdate(d);
  }
}

void HalcyBehaviour::LateUpdate() {
  if (Stopped()) return;
  OnLateUpdate(behaviourDeltaTime);
  if (IsWillDeactive) {
    // Armed with 2, the first pass leaves 1 and the second reaches 0 and deactivates; 0 or less
    // deactivates on the first pass.
    --DeactiveDelayFrame;
    if (DeactiveDelayFrame <= 0) {
      // Disarm, so a re-activated object is not deactivated again and can be armed anew.
      IsWillDeactive = false;
      SetActiveObject(false);
    }
  }
}

void HalcyBehaviour::FixedUpdate() {
  const float f = GetBehaviourFixedDeltaTime();
  if (!Stopped()) OnFixedUpdate(f);
}

void HalcyBehaviour::OnDisable() {
  if (!isApplicationQuitting && !isDestroyed) OnOnDisable();
}

void HalcyBehaviour::OnDestroy() {
  if (!isApplicationQuitting) OnOnDestroy();
}
