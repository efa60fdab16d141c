#pragma once
// Fades and gates a whole UI subtree: alpha multiplies every element drawn under it
// (groups nest by multiplying unless ignoreParentGroups), interactable false makes the
// selectables under it non-interactable, and blocksRaycasts false lets pointer hits pass
// through its elements.
#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  // Clamped to [0, 1]; NaN reads 0.
  void SetAlpha(float value) { alpha_ = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
