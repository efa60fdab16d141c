#pragma once
// Swaps two objects on pointer events: ObjSwap(true) shows transitionObject in place of
// originalObject. By default hover shows the transition object and exit the original.
#include "engine/core/Ref.h"
#include "game/HalcyFramework/UI/Button/UIButtonSwapTransition.h"

class UIButtonTransition_ObjectSwap : public UIButtonSwapTransition {
 public:
  engine::Ref<engine::GameObject> originalObject;
  engine::Ref<engine::GameObject> transitionObject;

  void ObjSwap(bool v);

 protected:
  void Swap(bool on) override { ObjSwap(on); }
};
