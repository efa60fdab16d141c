#pragma once
// The node scene's trophy button: opens the achievement list, one at a time, and hands the
// hub's input to it until it closes. Where the achievement UI is off (desktop builds) the
// button hides itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/UI/Achievement/UI_Achievement_Popup.h"

class UI_Achievement_Button : public engine::Behaviour {
 public:
  engine::Ref<SimpleButton> button;

  // Nothing while a list from this button is open.
  void OpenPopup();
  UI_Achievement_Popup* OpenedPopup() const { return openPopup.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<UI_Achievement_Popup> openPopup;
  bool warnedPopup = false;
};
