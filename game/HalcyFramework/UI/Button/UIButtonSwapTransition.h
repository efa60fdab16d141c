#pragma once
// A transition with two looks, swapped on pointer events: each event shows the swapped
// look when its is...On is set. By default hover swaps and exit swaps back; press and
// release change nothing.
#include "game/HalcyFramework/UI/Button/UIButtonTransition.h"

class UIButtonSwapTransition : public UIButtonTransition {
 public:
  bool isEnterOn = true;
  bool isDownOn = false;
  bool isClickOn = false;
  bool isUpOn = false;
  bool isExitOn = false;

  UIButtonSwapTransition() {
    ignoreDownOn = true;
    ignoreUpOn = true;
  }

 protected:
  // true: the swapped look.
  virtual void Swap(bool on) = 0;
  void Show(State state) override;
};
