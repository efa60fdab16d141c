#pragma once
// The state machine an Animator runs: parameters, states with their clips, and
// transitions between them on exit time and/or conditions. Built in code and shared.
// Transitions name their destination state; those from "any state" are checked first.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorStateTransition {
  std::string destinationState;
  // With exit time the transition waits until the state's normalized time reaches
  // exitTime (below 1: that fraction of every loop); conditions must hold as well.
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;             // seconds of cross-fade
  float offset = 0.0f;               // normalized start time in the destination
  bool canTransitionToSelf = false;  // any-state transitions only
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> motion;
  float speed = 1.0f;
  std::vector<AnimatorStateTransition> transitions;
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> anyStateTransitions;
  // Empty: the first state.
  std::string defaultState;

  AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip);
  void AddParameter(std::string parameterName, AnimatorControllerParameterType type);
  // -1 when there is no such state.
  int FindState(const std::string& stateName) const;
  int DefaultStateIndex() const;
  // The clips of every state, once each.
  std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;
};

}  // namespace engine
