#pragma once
// Marks the rectangle that stands for a popup's fully open content, so the popup fitting
// measures it once when the popup opens instead of measuring its graphics for a while.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

class MobileFitBounds : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> boundsRect;
  engine::RectTransform* BoundsRect() const {
    if (engine::RectTransform* r = boundsRect.Get()) return r;
    return engine::RectTransformOf(gameObject());
  }
};
