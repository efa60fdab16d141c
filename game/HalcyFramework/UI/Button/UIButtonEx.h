#pragma once
// A UI button whose clicks pass through UIEventManager: of all clicks on such buttons in
// one frame only the first is handled.
#include "engine/ui/Button.h"

class UIButtonEx : public engine::Button {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;
};
