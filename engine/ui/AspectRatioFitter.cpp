/*
 * Resizes the rectangle in the vertical layout step, either one side from the other or both from
 * the parent.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/RectTransform.h"

namespace engine {

void AspectRatioFitter::Apply() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  using Axis = RectTransform::Axis;
  switch (aspectMode_) {
    case AspectMode::None: return;
    case AspectMode::WidthControlsHeight:
      // At ratio 2, a width of 160 gives a height of 80.
      rt->SetSizeWithCurrentAnchors(Axis::Vertical, rt->rect().width / aspectRatio_);
      return;
    case AspectMode::HeightControlsWidth:
      rt->SetSizeWithCurrentAnchors(Axis::Horizontal, rt->rect().height * aspectRatio_);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: break;
  }
  const RectTransform* parent = rt->parentRectTransform();
  const Vector2 parentSize = parent ? parent->rect().size() : Vector2(0.0f, 0.0f);
  Vector2 size = parentSize;
  // For a 400 x 200 parent and ratio 1 this is true: fitting takes the parent's height and gives
  // 200 x 200, enveloping keeps its width and gives 400 x 400.
  const bool fitsByHeight = parentSize.y * aspectRatio_ < parentSize.x;
  if (fitsByHeight == (aspectMode_ == AspectMode::FitInParent)) size.x = parentSize.y * aspectRatio_;
  else size.y = parentSize.x / aspectRatio_;
  if (rt->anchorMin() != Vector2(0, 0)) rt->SetAnchorMin(Vector2(0, 0));
  if (rt->anchorMax() != Vector2(1, 1)) rt->SetAnchorMax(Vector2(1, 1));
  if (rt->anchoredPosition() != Vector2(0, 0)) rt->SetAnchoredPosition(Vector2(0, 0));
  // With anchors stretched over the parent, sizeDelta is the difference from the parent's size,
  // here -200 x 0 when fitting.
  const Vector2 delta = size - parentSize;
  if (rt->sizeDelta() != delta) rt->SetSizeDelta(delta);
}

}  // namespace engine
