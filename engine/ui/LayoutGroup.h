#pragma once
// Base of the layout groups: places the children of its object that take part in
// layout (active, not ignoreLayout) inside its rectangle less the padding, and reports
// the sizes the arrangement needs as an ILayoutElement (priority 0), so groups nest and
// a ContentSizeFitter can size a group to its content.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

// Where content sits in a larger rectangle (upper row first).
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset value) { padding_ = value; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor value) { childAlignment_ = value; }

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

 protected:
  LayoutGroup() = default;

  // The children that take part, refreshed by CalculateLayoutInputHorizontal.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // 0 left/top, 0.5 centre, 1 right/bottom.
  float GetAlignmentOnAxis(int axis) const;
  // Where content of this size (padding excluded) starts along the axis, from the left
  // or top edge, after alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Puts the child's edge at pos from the left (axis 0) or top (axis 1) edge, with the
  // given size, or keeping its own size when size is negative.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;
  Vector2 totalMin_, totalPreferred_, totalFlexible_;
};

}  // namespace engine
