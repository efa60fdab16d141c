#pragma once
// Base of the UI toolkit's behaviours: a hook for when the element's rectangle changes
// size, sent by the canvas pass after layout (Canvas.h) and by LayoutRebuilder.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Behaviour {
 public:
  // Enabled on an active object.
  bool IsActive() const { return isActiveAndEnabled(); }
  RectTransform* rectTransform() const;

  // Compares the rectangle's size with the one last seen and sends the hook on a change.
  void CheckDimensions();

 protected:
  UIBehaviour() = default;
  virtual void OnRectTransformDimensionsChange() {}

 private:
  Vector2 lastSize_{-1.0f, -1.0f};
};

}  // namespace engine
