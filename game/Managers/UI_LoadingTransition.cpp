/*
 * Starts an animation by trigger and checks late in the frame whether its state has played
 * through, then calls the handlers. Without an animator, a trigger counts as finished at the next
 * check.
 */
#include "game/Managers/UI_LoadingTransition.h"

#include "engine/core/ObjectCalls.h"

void UI_LoadingTransition::SetTrigger(const std::string& trigger) {
  if (trigger == watching_) return;
  watching_ = trigger;
  if (animator) animator->SetTrigger(trigger);
}

void UI_LoadingTransition::LateUpdate() {
  if (watching_.empty()) return;
  if (animator) {
    const char* state = watching_ == "doEnd" ? kEndState : kStartState;
    if (animator->IsInTransition(0)) return;
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    if (!info.IsName(state) || info.normalizedTime < 1.0f) return;
  }
  const std::string finished = watching_;
  // Cleared before the handlers run, because the last one may set a new trigger at once, and
  // clearing afterwards would lose it.
  watching_.clear();
  if (finished == "doEnd") {
    engine::SetActive(gameObject(), false);
    if (OnDoEndCompleted) OnDoEndCompleted();
    if (endAction) endAction();
  }
  if (OnTriggerAnimationCompleted) OnTriggerAnimationCompleted(finished);
}
