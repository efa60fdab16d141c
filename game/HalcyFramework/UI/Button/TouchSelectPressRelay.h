#pragma once
// Forwards pointer-up and click from a button on a child object to the button base that
// owns it, so touch select-then-execute sees taps on the child.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystems/EventHandlers.h"

class ButtonBaseBehaviour;

class TouchSelectPressRelay : public engine::Behaviour,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler {
 public:
  engine::Ref<ButtonBaseBehaviour> owner;

  // Takes the object's relay or adds one, and points it at owner.
  static void Ensure(engine::GameObject* obj, ButtonBaseBehaviour& owner);

  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
};
