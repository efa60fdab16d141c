/*
 * Runs the shared life of a tween component: Start or OnEnable rewinds and plays it, as the two
 * flags decide, Configure applies the common settings to a tween made by a derived class, and
 * OnDisable and OnDestroy kill what still runs.
 */
#include "game/HalcyFramework/UI/TweenComponent.h"

#include "engine/core/Ref.h"

void TweenComponent::Stop() {
  if (tweener) {
    tweener->Kill(false);
    tweener.reset();
  }
  for (auto& t : tweenerArray)
    if (t) {
      t->Kill(false);
      t.reset();
    }
}

void TweenComponent::OnComplete() { onComplete.Invoke(); }

void TweenComponent::Configure(engine::Tween& tween, bool raiseComplete) {
  tween.SetUpdate(ignoreTimeScale).SetDelay(delay).SetAutoKill(true);
  if (ease != engine::Ease::Unset) tween.SetEase(ease);
  else tween.SetEase(animationCurve);
  if (isLoop) tween.SetLoops(-1, loopType);
  // Always hooked, so listeners added after Play still hear the end.
  if (raiseComplete) {
    engine::Ref<TweenComponent> self(this);
    tween.OnComplete([self] {
      if (TweenComponent* c = self.Get()) c->OnComplete();
    });
  }
}

void TweenComponent::Start() {
  if (startPlay && !enableReplay) {
    ResetToStart();
    Play(false);
  }
}

void TweenComponent::OnEnable() {
  if (enableReplay && !startPlay) {
    ResetToStart();
    Play(false);
  }
}

void TweenComponent::OnDisable() {
  // Stopping comes first, so no running tween can write over the rewound value.
  Stop();
  if (enableReplay) ResetToStart();
}

void TweenComponent::OnDestroy() { Stop(); }
