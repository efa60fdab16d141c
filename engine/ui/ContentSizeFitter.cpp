/*
 * Resizes the object's own rectangle along one axis to the minimum or preferred size that
 * LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rt = rectTransform();
  const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  if (!rt || mode == FitMode::Unconstrained) return;
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                              : LayoutUtility::GetPreferredSize(*rt, axis);
  // An axis already at its target is left alone, so a settled layout is not written again.
  if (rt->rect().size()[axis] == size) return;
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                size);
}

}  // namespace engine
