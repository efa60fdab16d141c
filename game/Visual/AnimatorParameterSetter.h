#pragma once
// Lets animation events and button bindings set boolean animator parameters by name.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AnimatorParameterSetter : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;

  void SetBoolTrue(const std::string& parameterName);
  void SetBoolFalse(const std::string& parameterName);

 protected:
  void Awake() override;
};
