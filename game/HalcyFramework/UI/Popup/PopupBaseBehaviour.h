#pragma once
// Base of every modal window. Opening (the first frame, or any later enable) puts the
// popup on top of the scene's PopupManager stack and focuses it; PopupClose(code) hands
// the code to OnClose and closes it: a placed popup is deactivated at once, an
// instantiated one ("(Clone)" in its name) is released at the end of the frame, or after
// a short shrink when is_delayed_release is set. Once it has left the stack the opener's
// close action runs, once. A popup destroyed while open without a close (its scene went)
// still runs OnClose, with PopupCloseCode::Plain, once.
//
//   auto* p = PopupManager::instance()->InstantiatePopup<UI_Status>(Addresses::kStatusPopup);
//   p->SetCloseAction([] { /* the popup is gone */ });
//   ...
//   PopupClose(PopupCloseCode::Cancel);  // from inside the popup
#include <functional>
#include <map>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/UI/Popup/Enum_PopupEvent.h"
#include "game/HalcyFramework/UI/Popup/PopupInputRegistration.h"
#include "game/HalcyFramework/UI/Popup/ZBackDimOption.h"
#include "game/Sound/UIClipPlayer.h"

class ZbackComponent;
class PopupManager;

class PopupBaseBehaviour : public HalcyUIBehaviour {
 public:
  // Scene data; the popup logic does not read it.
  enum class PopupType {
    Type_Window = 0,
    Type_Popup = 10,
    Type_Toast = 20,
    Type_Floating = 30,
    Type_ToolTip = 40,
    Type_Modal_0 = 100,
    Type_Modal_1 = 110,
    Type_Modal_2 = 120,
  };

  // An instantiated popup shrinks before it is released.
  bool is_delayed_release = false;
  std::map<Enum_PopupEvent, UIClipPlayer::Clip> dict_Audio;
  bool isFocus = false;
  ZBackDimOption zDimOption = ZBackDimOption::All;
  engine::Ref<ZbackComponent> zBackComponent;
  PopupType popupType = PopupType::Type_Popup;
  engine::Ref<engine::RectTransform> aniPivot;
  // The rect the closing shrink scales.
  engine::Ref<engine::RectTransform> scaler;
  // The manager's removal step, handed out at the first frame.
  std::function<void(PopupBaseBehaviour&)> defaultOnCloseAction;
  // The opener's close action.
  std::function<void()> closeAction;

  virtual void OnFocus() {}
  virtual void OnLostFocus() {}
  virtual void OnClose(int /*closeCode*/) {}

  // Sets the flag and runs the focus or lost-focus steps, bypassing the manager.
  void SetFocus(bool focus);
  void SetCloseAction(std::function<void()> action) { closeAction = std::move(action); }
  // Every close goes through here. A popup already closing ignores further requests.
  void PopupClose(int closeCode);
  // The popup opens: dim set up, on top of the stack, focused, open clip.
  void OnPopupEnabled();
  bool isClone() const;
  bool isClosing() const { return closing; }
  void PlayAudio(Enum_PopupEvent e) const;
  void InitPopupUtil() {}
  void SetAllDimmedBack(bool /*b*/) {}
  void SetIndicator(bool /*b*/) {}

  engine::Routine Routine_DelayedReleaseObjecct(int closeCode) override;

 protected:
  // The popup as an input owner, if it reads input itself; left when the popup is destroyed.
  PopupInputRegistration inputRegistration;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PopupManager;
  void RunFocusSteps();
  void RunLostFocusSteps();
  // Leaves the stack and runs the close action; label names the path in the log.
  void RunClosePath(const char* label);
  void FinishRelease(int closeCode);
  // OnClose, marked as run for this opening.
  void RunCloseSteps(int closeCode);

  bool closing = false;
  // Per opening: whether OnClose has run, and the code a delayed release will hand it.
  struct CloseSteps {
    bool opened = false;
    bool ran = false;
    int pendingCode = 0;
  } closeSteps_;
};
