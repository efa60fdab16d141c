/*
 * Fills a controller's lists in code and looks states up by name for the Animator, which then
 * works with indexes into states.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorState& AnimatorController::AddState(std::string stateName,
                                            std::shared_ptr<const AnimationClip> clip) {
  states.push_back({std::move(stateName), std::move(clip), 1.0f, {}});
  // The reference lasts until the next AddState, which may move the vector's elements.
  return states.back();
}

void AnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  p.name = std::move(parameterName);
  p.type = type;
  parameters.push_back(std::move(p));
}

// With duplicate names the first state wins.
int AnimatorController::FindState(const std::string& stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::DefaultStateIndex() const {
  if (states.empty()) return -1;
  // An unknown defaultState falls back to the first state too.
  const int found = defaultState.empty() ? 0 : FindState(defaultState);
  return found < 0 ? 0 : found;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::animationClips() const {
  std::vector<std::shared_ptr<const AnimationClip>> out;
  // Compares pointers, so two different clips of the same name both appear.
  for (const auto& s : states)
    if (s.motion && std::find(out.begin(), out.end(), s.motion) == out.end()) out.push_back(s.motion);
  return out;
}

}  // namespace engine
