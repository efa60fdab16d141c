#pragma once
// Keeps its rectangle at an aspect ratio (width / height): one side follows the other,
// or it fits inside or covers its parent, centred.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class AspectRatioFitter : public UIBehaviour, public ILayoutController {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  AspectMode aspectMode() const { return aspectMode_; }
  void SetAspectMode(AspectMode value) { aspectMode_ = value; }
  float aspectRatio() const { return aspectRatio_; }
  // Kept in a sane positive range so sizes stay finite.
  void SetAspectRatio(float value) {
    aspectRatio_ = value > 0.001f ? (value < 1000.0f ? value : 1000.0f) : 0.001f;
  }

  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override { Apply(); }
  bool isSelfController() const override { return true; }

 private:
  void Apply();

  AspectMode aspectMode_ = AspectMode::None;
  float aspectRatio_ = 1.0f;
};

}  // namespace engine
