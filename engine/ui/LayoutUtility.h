#pragma once
// The sizes an element wants along an axis (0 horizontal, 1 vertical), from the
// ILayoutElement components on its object: the highest priority answer that is not
// negative; 0 when no component answers. The preferred size is never below the minimum.
namespace engine {

class RectTransform;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // An element on an active object with no ILayoutElement saying ignoreLayout.
  static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace engine
