/*
 * Reports changes of an element's size through a hook. The first size measured is stored without a
 * call, recognised by the negative width lastSize_ starts with.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void UIBehaviour::CheckDimensions() {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Vector2 size = rt->rect().size();
  if (size.x == lastSize_.x && size.y == lastSize_.y) return;
  const bool first = lastSize_.x < 0.0f;
  lastSize_ = size;
  if (!first) OnRectTransformDimensionsChange();
}

}  // namespace engine
