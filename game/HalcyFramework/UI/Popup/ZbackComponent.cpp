/*
 * Shows and hides a popup's background as the component is enabled and disabled, and turns a
 * background click into PopupClose. InitComponent copies the popup's options, which ShowDimmed
 * reads only while showing, so a later change waits for the next showing.
 */
#include "game/HalcyFramework/UI/Popup/ZbackComponent.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

void ZbackComponent::InitComponent(PopupBaseBehaviour& popup) {
  parentPopup = &popup;
  option = popup.zDimOption;
}

void ZbackComponent::OnStart() {
  if (engine::Button* b = btn.Get()) {
    engine::Ref<ZbackComponent> self(this);
    clickConnection = b->onClick().Connect([self] {
      if (ZbackComponent* z = self.Get()) z->OnBackgroundClick();
    });
  }
}

void ZbackComponent::OnBackgroundClick() {
  PopupBaseBehaviour* popup = parentPopup.Get();
  // With the default delay of 0.5, a click at 0.3 seconds is dropped and one at 0.6 closes the
  // popup.
  if (!popup || clickToCloseElapsed < clickToCloseDelay) return;
  popup->PopupClose(CloseCode_Back);
}

void ZbackComponent::OnUpdate(float /*deltaTime*/) {
  // Real time: a paused or slowed game must not hold the guard longer.
  if (clickToCloseElapsed < clickToCloseDelay) clickToCloseElapsed += engine::Time::unscaledDeltaTime();
}

void ZbackComponent::OnOnEnable() {
  // Each enable starts the click guard again from zero, so a reopened popup is covered too.
  clickToCloseElapsed = 0;
  ShowDimmed(true);
}

void ZbackComponent::OnOnDisable() {
  clickToCloseElapsed = 0;
  ShowDimmed(false);
}

void ZbackComponent::ShowDimmed(bool b) {
  // A repeated call would otherwise clear the veil and start its fade again.
  if (b == isDimmed) return;
  // A fade still running would keep writing its own colour over the one set below.
  if (veilTween) {
    veilTween->Kill();
    veilTween.reset();
  }
  const engine::Color clear(0, 0, 0, 0);
  if (b) {
    if (engine::RawImage* veil = img_black.Get()) {
      veil->SetColor(clear);
      if (HasOption(option, ZBackDimOption::Option_BlackDim))
        veilTween = engine::Tweens::ColorTo(*veil, color_BlackDim, duration_BlackDim);
    }
    if (engine::Graphic* target = block.Get()) {
      if (HasOption(option, ZBackDimOption::Option_BlockBack)) target->SetRaycastTarget(true);
    }
    // With this option alone, 4 & 1 is 0 and the step above is skipped, so the click target is
    // switched on here as well.
    if (HasOption(option, ZBackDimOption::Option_BackClickToClose)) {
      if (engine::Graphic* target = block.Get()) target->SetRaycastTarget(true);
      if (engine::Button* b2 = btn.Get()) b2->SetInteractable(true);
    } else if (engine::Button* b2 = btn.Get()) {
      b2->SetInteractable(false);
    }
  } else if (engine::RawImage* veil = img_black.Get()) {
    veil->SetColor(clear);
  }
  isDimmed = b;
}
