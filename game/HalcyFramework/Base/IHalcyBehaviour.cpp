#include "game/HalcyFramework/Base/IHalcyBehaviour.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/ObjectCalls.h"
#include "engine/runtime/SafeCast.h"

void IHalcyBehaviour::ActiveObject() {
  if (!engine::ActiveSelf(gameObject())) engine::SetActive(gameObject(), true);
}

void IHalcyBehaviour::DeactiveObject() {
  if (engine::ActiveSelf(gameObject())) engine::SetActive(gameObject(), false);
}

void IHalcyBehaviour::SetActiveObject(bool active) {
  if (engine::ActiveSelf(gameObject()) != active) engine::SetActive(gameObject(), active);
}

void IHalcyBehaviour::DeactiveAfterFrame(int delayFrame) {
  if (!engine::ActiveInHierarchy(gameObject()) || IsWillDeactive) return;
  DeactiveDelayFrame = delayFrame;
  IsWillDeactive = true;
}

void IHalcyBehaviour::ReleaseObject() {
  OnReleaseObject();
  isDestroyed = true;
  engine::Destroy(&gameObject());
}

void IHalcyBehaviour::ReleaseComponent() { engine::Destroy(this); }

void IHalcyBehaviour::OnApplicationQuit() {
  OnOnApplicationQuit();
  isApplicationQuitting = true;
}

void IHalcyBehaviour::DelayReleaseObject(float delayTime) {
  if (_isDelayReleasing) return;
  DelayReleaseObjectAsync(delayTime).Forget();
}

engine::Task<> IHalcyBehaviour::DelayReleaseObjectAsync(float delayTime) {
  _isDelayReleasing = true;
  // The token follows the object, but this component can be destroyed alone
  // (ReleaseComponent) while the object lives on: the handle tells whether `this`
  // may still be touched when the wait ends.
  const engine::Ref<IHalcyBehaviour> self(this);
  // Cleared however the task ends, while the component still exists.
  struct ClearFlag {
    const engine::Ref<IHalcyBehaviour>& self;
    ~ClearFlag() {
      if (IHalcyBehaviour* b = self.Get()) b->_isDelayReleasing = false;
    }
  } clear{self};
  engine::CancellationToken token = GetCancellationTokenOnDestroy();
  const float milliseconds = delayTime * 1000.0f;  // the single-precision product
  try {
    co_await engine::Tasks::Delay(engine::SaturatingCast<int>(milliseconds), engine::DelayType::DeltaTime,
                                  token);
  } catch (const engine::OperationCanceledException&) {
    co_return;  // the object went first: nothing more, nothing reported
  }
  if (!self) co_return;  // this component went first: nothing left to release
  OnDelayReleaseObject(delayTime);
  ReleaseObject();
}
