/*
 * Gathers the children to arrange, holds the totals that the size getters report, and turns edge
 * distances into anchored positions. The list is filled first, in the horizontal input step; a
 * derived group can then store totals and place children with the offset helpers. Axis 1 is
 * measured down from the top, so it is negated when written.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (Transform* child : transform().children()) {
    auto* rt = dynamic_cast<RectTransform*>(child);
    if (rt && LayoutUtility::TakesPartInLayout(*rt)) rectChildren_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // The anchors run in rows of three: the column is the horizontal place, the row the vertical.
  const int a = static_cast<int>(childAlignment_);
  // MiddleRight is 5, so column 2 and row 1, which gives 1.0 across and 0.5 down.
  const int column = a % 3, row = a / 3;
  return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding +
                         static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const RectTransform* rt = rectTransform();
  const float available = rt ? rt->rect().size()[axis] : 0.0f;
  // Width 200, padding 10 on each side and content 100 leave 80, so centred content starts at 10 +
  // 40 = 50. Content too big makes this negative, and centring then spills over both sides.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  if (size < 0.0f) size = child.sizeDelta()[axis];
  // Anchored to the left or top edge of the parent on this axis.
  Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
  const float edge = axis == 0 ? 0.0f : 1.0f;
  anchorMin[axis] = edge;
  anchorMax[axis] = edge;
  if (child.anchorMin() != anchorMin) child.SetAnchorMin(anchorMin);
  if (child.anchorMax() != anchorMax) child.SetAnchorMax(anchorMax);
  Vector2 sizeDelta = child.sizeDelta();
  sizeDelta[axis] = size;
  if (child.sizeDelta() != sizeDelta) child.SetSizeDelta(sizeDelta);
  Vector2 anchored = child.anchoredPosition();
  const float pivot = child.pivot()[axis];
  // This is where the pivot goes, with y pointing up: pos 10, size 40 and pivot 0.25 give 20 on
  // axis 0 and -40 on axis 1.
  anchored[axis] = axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot);
  if (child.anchoredPosition() != anchored) child.SetAnchoredPosition(anchored);
}

}  // namespace engine
