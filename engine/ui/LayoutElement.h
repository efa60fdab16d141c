/*
 * Holds plain values behind the ILayoutElement getters. Each setter writes its field and nothing
 * more, so a new value takes effect when layout next reads it.
 */
#pragma once
// Overrides the sizes a layout group reads for this element (negative: no override),
// or takes the element out of its parent's layout altogether.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement {
 public:
  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
  float minWidth() const override { return minWidth_; }
  void SetMinWidth(float value) { minWidth_ = value; }
  float minHeight() const override { return minHeight_; }
  void SetMinHeight(float value) { minHeight_ = value; }
  float preferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float value) { preferredWidth_ = value; }
  float preferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float value) { preferredHeight_ = value; }
  float flexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
  float flexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float value) { flexibleHeight_ = value; }
  int layoutPriority() const override { return layoutPriority_; }
  void SetLayoutPriority(int value) { layoutPriority_ = value; }

 private:
  bool ignoreLayout_ = false;
  // A negative value is skipped by LayoutUtility's Query, so another component on the object can
  // answer; 0 is a real answer and can win.
  float minWidth_ = -1.0f, minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
  // One above the ILayoutElement default of 0, which LayoutGroup keeps: if a group on the same
  // object reports a minimum width of 120 and this one says 80, 80 is used.
  int layoutPriority_ = 1;
};

}  // namespace engine
