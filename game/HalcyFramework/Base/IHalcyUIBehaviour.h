#pragma once
// The hook set, flags and object operations of the UI behaviours (screens, popups,
// buttons, HUD widgets). Derived directly, a component keeps these but only the
// application-quit binding; HalcyUIBehaviour binds the other engine callbacks.
#include "engine/core/Behaviour.h"

class IHalcyUIBehaviour : public engine::Behaviour {
 public:
  bool _is_start = false;
  float behaviourDeltaTime = 0;
  float behaviourFixedDeltaTime = 0;
  bool isDestroyed = false;
  bool isApplicationQuitting = false;

  virtual void ActiveObject();
  virtual void DeactiveObject();
  virtual void SetActiveObject(bool active);
  virtual void OnStart() = 0;
  virtual void OnAwake() {}
  virtual void OnOnEnable() {}
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnFixedUpdate(float /*deltaTime*/) {}
  virtual void OnLateUpdate(float /*deltaTime*/) {}
  virtual void OnOnDisable() {}
  virtual void OnOnDestroy() {}
  virtual void OnReleaseObject() {}
  virtual void ReleaseObject();
  virtual void OnOnApplicationQuit() {}

 protected:
  void OnApplicationQuit() final;
};
