/*
 * Switches boolean parameters on the animator found on this object in Awake; both setters do
 * nothing while there is no animator.
 */
#include "game/Visual/AnimatorParameterSetter.h"

#include "engine/core/Component.h"
#include "game/Visual/VisualAnimationEvents.h"

void AnimatorParameterSetter::Awake() {
  RegisterVisualAnimationEvents();
  animator = GetComponent<engine::Animator>();
}

void AnimatorParameterSetter::SetBoolTrue(const std::string& parameterName) {
  if (engine::Animator* a = animator.Get()) a->SetBool(parameterName, true);
}

void AnimatorParameterSetter::SetBoolFalse(const std::string& parameterName) {
  if (engine::Animator* a = animator.Get()) a->SetBool(parameterName, false);
}
