/*
 * Measures and places children in a single row or column. CalcAlongAxis adds up the children's
 * sizes and stores the totals, which SetChildrenAlongAxis later reads to divide the group's real
 * size, so the input for an axis must be calculated before its layout. Both get each child's
 * numbers from GetChildSizes, which keeps measuring and placing consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// Without size control the child's size delta serves as both minimum and preferred size. Force
// expand still applies then, so the cell can grow while the child keeps its size.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
  const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  if (!control) {
    min = child.sizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
  // True for a row's height and a column's width. There the largest child decides the total; along
  // the main axis the sizes add up.
  const bool alongOtherAxis = vertical_ != (axis == 1);
  const auto& children = rectChildren();
  for (const RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added a gap per child, but n children have n - 1 gaps.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const RectTransform* self = rectTransform();
  if (!self) return;
  const float size = self->rect().size()[axis];
  const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = vertical_ != (axis == 1);
  // A copy, so that reversing does not disturb the group's own child list.
  std::vector<RectTransform*> children = rectChildren();
  if (reverseArrangement_) std::reverse(children.begin(), children.end());

  if (alongOtherAxis) {
    const float inner = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    for (RectTransform* child : children) {
      float min = 0, preferred = 0, flexible = 0;
      GetChildSizes(*child, axis, min, preferred, flexible);
      // A flexible child fills the inner space, others stop at their preferred size: with 180
      // inside, minimum 50 and preferred 100, the results are 180 and 100. The inner max calls
      // keep the upper bound from falling below min, as std::clamp requires.
      const float required =
          std::clamp(inner, min, flexible > 0.0f ? std::max(size, min) : std::max(preferred, min));
      const float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - GetTotalPreferredSize(axis);
  // Spare space either shifts the whole block by the alignment, when nothing is flexible, or is
  // shared out. A size of 500 with 300 preferred and a flexible total of 2 gives 100 per unit.
  if (surplus > 0.0f) {
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      pos = GetStartOffset(axis,
                           GetTotalPreferredSize(axis) -
                               static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
    } else {
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  // Below the preferred total, children shrink together towards their minimums: totals of 100 and
  // 300 in a size of 200 give 0.5, halfway for each. Equal totals skip the division, which would
  // be by zero.
  float minMaxLerp = 0.0f;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(*child, axis, min, preferred, flexible);
    const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      // A child of 60 in a cell of 100 with alignment 0.5 is moved in by 20.
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // Advances by the cell, not the child's own size, so an uncontrolled child does not shift the
    // ones after it.
    pos += childSize + spacing_;
  }
}

}  // namespace engine
