#pragma once
// Sizes its own rectangle to the minimum or preferred size of its content (the layout
// elements on its object, such as a layout group), per axis.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode value) { horizontalFit_ = value; }
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode value) { verticalFit_ = value; }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool isSelfController() const override { return true; }

 private:
  void Fit(int axis);

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
