/*
 * Reads the linked transform's rectangle, or a default one without a link.
 */
#include "game/HalcyFramework/Input/SelectableRectTransform.h"

engine::Rect SelectableRectTransform::rect() const {
  const engine::RectTransform* rt = rectTransform.Get();
  return rt ? rt->rect() : engine::Rect();
}
