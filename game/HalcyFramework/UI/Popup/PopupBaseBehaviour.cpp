/*
 * Carries a popup from opening through focus changes to closing. Start and OnEnable both lead to
 * OnPopupEnabled, which arms the close steps, registers with PopupManager and asks for focus.
 * PopupClose then deactivates the object or, for a clone, releases it, at once or after a shrink.
 * The close actions run later, from OnDisable or OnDestroy, and isDestroyed decides which.
 */
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/HalcyFramework/UI/Popup/ZbackComponent.h"
#include "game/Sound/UIClipPlayer.h"

void PopupBaseBehaviour::Start() {
  if (!_is_init_ui) {
    OnInitUIElement();
    _is_init_ui = true;
  }
  OnStart();
  if (PopupManager* manager = PopupManager::instance())
    manager->SetPopupDefaultCloseAction(*this, defaultOnCloseAction);
  if (!_is_start) {
    OnPopupEnabled();
    OnOnEnable();
  }
  _is_start = true;
}

void PopupBaseBehaviour::OnEnable() {
  // Before Start has finished, the opening work is left to Start; later enables do it here.
  if (!_is_start) return;
  OnPopupEnabled();
  OnOnEnable();
}

void PopupBaseBehaviour::OnPopupEnabled() {
  closing = false;
  // Armed again on each opening, since a deactivated popup can be enabled and closed once more.
  closeSteps_ = {true, false, PopupCloseCode::Plain};
  if (ZbackComponent* zback = zBackComponent.Get()) zback->InitComponent(*this);
  if (PopupManager* manager = PopupManager::instance()) {
    manager->AddManaged(*this);
    manager->SetFocus(*this);
  }
  PlayAudio(Enum_PopupEvent::OnOpen);
}

void PopupBaseBehaviour::SetFocus(bool focus) {
  if (focus == isFocus) return;
  isFocus = focus;
  if (focus) {
    RunFocusSteps();
  } else {
    RunLostFocusSteps();
  }
}

void PopupBaseBehaviour::RunFocusSteps() {
  engine::Log::Warning(fmt::format("<color=green>[PopupManager]PopFocus {}</color>", name()));
  if (ZbackComponent* zback = zBackComponent.Get()) zback->ShowDimmed(true);
  OnFocus();
  PlayAudio(Enum_PopupEvent::OnFocus);
}

void PopupBaseBehaviour::RunLostFocusSteps() {
  engine::Log::Warning(
      fmt::format("<color=green>[PopupManager]Pop LostFocus {}</color>", name()));
  OnLostFocus();
  PlayAudio(Enum_PopupEvent::OnLostFocus);
}

void PopupBaseBehaviour::PopupClose(int closeCode) {
  // A second close of a popup on its way out would run OnClose and the close clip again.
  if (closing || isDestroyed) return;
  closing = true;
  if (isClone()) {
    if (is_delayed_release) {
      // Kept for OnDestroy, which runs the close steps with this code if the object goes
      // mid-shrink.
      closeSteps_.pendingCode = closeCode;
      DelayedReleaseObject(closeCode);
      PlayAudio(Enum_PopupEvent::OnClose);
      return;
    }
    RunCloseSteps(closeCode);
    ReleaseObject();
    PlayAudio(Enum_PopupEvent::OnClose);
    return;
  }
  RunCloseSteps(closeCode);
  DeactiveObject();
  PlayAudio(Enum_PopupEvent::OnClose);
}

engine::Routine PopupBaseBehaviour::Routine_DelayedReleaseObjecct(int closeCode) {
  if (engine::RectTransform* rect = scaler.Get()) {
    const engine::Vector3 s0 = rect->localScale();
    const engine::Vector3 target(0.01f, 0.01f, 0.01f);
    float t = 0;
    while (t < 1) {
      // The factor 8 makes the shrink last about an eighth of a second: at 60 frames per second t
      // passes 1 on the eighth step, and the clamp stops it there.
      t += engine::Time::deltaTime() * 8;
      const float k = std::clamp(t, 0.0f, 1.0f);
      // Fetched again on each pass, because the scaler may have gone during the wait.
      if (engine::RectTransform* r = scaler.Get()) r->SetLocalScale(s0 + (target - s0) * k);
      co_await engine::WaitForEndOfFrame();
    }
  }
  FinishRelease(closeCode);
}

void PopupBaseBehaviour::FinishRelease(int closeCode) {
  OnReleaseObject();
  // Set before Destroy, so OnDisable skips the close path and OnDestroy runs it instead.
  isDestroyed = true;
  RunCloseSteps(closeCode);
  engine::Destroy(&gameObject());
}

void PopupBaseBehaviour::RunClosePath(const char* label) {
  engine::Log::Warning(fmt::format("<color=green>[PopupManager]{} {}</color>", label, name()));
  if (defaultOnCloseAction) defaultOnCloseAction(*this);
  if (closeAction) closeAction();
}

void PopupBaseBehaviour::OnDisable() {
  if (isApplicationQuitting) return;
  if (!isDestroyed) RunClosePath("Disable Close");
  OnOnDisable();
}

void PopupBaseBehaviour::OnDestroy() {
  if (isApplicationQuitting) return;
  if (isDestroyed) RunClosePath("Destroy Close");
  // Destroyed while open without its close steps (its scene went, say from its own
  // button, or mid-shrink): they run now, once, so nothing it set outlives it.
  if (closeSteps_.opened && !closeSteps_.ran) RunCloseSteps(closeSteps_.pendingCode);
  OnOnDestroy();
}

void PopupBaseBehaviour::RunCloseSteps(int closeCode) {
  // Marked before OnClose, so OnDestroy does not run the steps a second time.
  closeSteps_.ran = true;
  OnClose(closeCode);
}

bool PopupBaseBehaviour::isClone() const {
  // The search starts at index 1, so something must come before the suffix: "Shop(Clone)" counts,
  // "(Clone)" alone does not.
  return name().find("(Clone)", 1) != std::string::npos;
}

void PopupBaseBehaviour::PlayAudio(Enum_PopupEvent e) const {
  const auto it = dict_Audio.find(e);
  if (it == dict_Audio.end()) return;
  UIClipPlayer::Play(it->second);
}
