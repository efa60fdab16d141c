#pragma once
// UI_LoadingTransition: the animation that covers a scene change. Plays the opening on
// "doStart" and the closing on "doEnd", watches for the end in its own unscaled update
// (pausing does not stop it) and reports the finished trigger.
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UI_LoadingTransition : public engine::Behaviour {
 public:
  static constexpr const char* kStartState = "LoadingTransition_Start";
  static constexpr const char* kEndState = "LoadingTransition_End";

  engine::Ref<engine::Animator> animator;
  std::function<void(const std::string&)> OnTriggerAnimationCompleted;
  std::function<void()> OnDoEndCompleted;
  std::function<void()> endAction;

  // Sets the trigger unless it is the one still being watched.
  void SetTrigger(const std::string& trigger);
  const std::string& watchedTrigger() const { return watching_; }

 protected:
  void LateUpdate() override;

 private:
  std::string watching_;
};
