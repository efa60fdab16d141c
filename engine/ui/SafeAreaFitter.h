#pragma once
// Keeps its rectangle on the screen's safe area (clear of notches and rounded corners):
// each layout pass sets its anchors to the safe area's share of the root canvas's pixel
// rect and zeroes its offsets. Put it on a full-screen panel directly under a root canvas.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class SafeAreaFitter : public UIBehaviour, public ILayoutController {
 public:
  void SetLayoutHorizontal() override { Apply(); }
  void SetLayoutVertical() override {}
  bool isSelfController() const override { return true; }

 private:
  void Apply();
};

}  // namespace engine
