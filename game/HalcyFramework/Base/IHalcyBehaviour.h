#pragma once
// The hook set, flags and object operations of the game-world behaviours. Derived
// directly, a component keeps these but only the application-quit binding;
// HalcyBehaviour binds the other engine callbacks to the hooks.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

class IHalcyBehaviour : public engine::Behaviour {
 public:
  bool _is_start = false;
  float behaviourDeltaTime = 0;
  float behaviourFixedDeltaTime = 0;
  bool isDestroyed = false;
  bool isApplicationQuitting = false;
  bool IsWillDeactive = false;
  std::int32_t DeactiveDelayFrame = 0;
  bool _isDelayReleasing = false;

  // Change the object's own active flag only when it differs.
  virtual void ActiveObject();
  virtual void DeactiveObject();
  virtual void SetActiveObject(bool active);
  // Deactivates the object in the delayFrame-th unstopped late update from now.
  virtual void DeactiveAfterFrame(int delayFrame);
  virtual void OnStart() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnAwake() {}
  virtual void OnOnEnable() {}
  virtual void OnFixedUpdate(float /*deltaTime*/) {}
  virtual void OnLateUpdate(float /*deltaTime*/) {}
  virtual void OnOnDisable() {}
  virtual void OnOnDestroy() {}
  virtual void OnReleaseObject() {}
  // OnReleaseObject, the isDestroyed flag, then the whole object is destroyed at the end of the frame.
  virtual void ReleaseObject();
  // Destroys this component alone: no hook, no flag.
  virtual void ReleaseComponent();
  virtual void OnOnApplicationQuit() {}
  // Releases the object after delayTime seconds of scaled game time, once.
  virtual void DelayReleaseObject(float delayTime);
  virtual void OnDelayReleaseObject(float /*delayTime*/) {}
  virtual engine::Task<> DelayReleaseObjectAsync(float delayTime);

 protected:
  // The quit binding: the hook still sees isApplicationQuitting false.
  void OnApplicationQuit() final;
};
