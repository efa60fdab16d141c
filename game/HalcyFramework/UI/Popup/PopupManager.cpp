/*
 * Keeps the open popups in a list whose back is the top, and moves the focus along with it.
 * SetFocus takes the focus from the old popup, raises the new one and then focuses it. The action
 * handed out by SetPopupDefaultCloseAction leads to OnPopupLeaving, which removes the popup and
 * focuses the new top.
 */
#include "game/HalcyFramework/UI/Popup/PopupManager.h"

#include <algorithm>

PopupBaseBehaviour* PopupManager::Top() const {
  return ManagedPopupList.empty() ? nullptr : ManagedPopupList.back().Get();
}

bool PopupManager::Contains(const PopupBaseBehaviour& popup) const {
  return std::any_of(ManagedPopupList.begin(), ManagedPopupList.end(),
                     [&](const engine::Ref<PopupBaseBehaviour>& p) { return p.Get() == &popup; });
}

void PopupManager::AddManaged(PopupBaseBehaviour& popup) {
  // Removing first keeps one entry per popup: adding A to [A, B] gives [B, A].
  RemoveManaged(popup);
  ManagedPopupList.emplace_back(&popup);
}

void PopupManager::RemoveManaged(const PopupBaseBehaviour& popup) {
  // Popups freed without leaving (a scene torn down while quitting) read as null: drop them too.
  std::erase_if(ManagedPopupList,
                [&](const engine::Ref<PopupBaseBehaviour>& p) { return !p || p.Get() == &popup; });
}

void PopupManager::SetFocus(PopupBaseBehaviour& popup) {
  // A popup outside the list is ignored, so AddManaged has to come first.
  if (!Contains(popup)) return;
  if (PopupBaseBehaviour* current = currentFocusPopup.Get()) {
    if (current->isFocus) {
      current->isFocus = false;
      current->RunLostFocusSteps();
    }
  }
  currentFocusPopup = nullptr;
  if (Top() != &popup) AddManaged(popup);
  currentFocusPopup = &popup;
  if (!popup.isFocus) {
    popup.isFocus = true;
    popup.RunFocusSteps();
  }
}

void PopupManager::SetPopupDefaultCloseAction(PopupBaseBehaviour& /*popup*/,
                                              std::function<void(PopupBaseBehaviour&)>& action) {
  engine::Ref<PopupManager> self(this);
  action = [self](PopupBaseBehaviour& leaving) {
    if (PopupManager* manager = self.Get()) manager->OnPopupLeaving(leaving);
  };
}

void PopupManager::OnPopupLeaving(PopupBaseBehaviour& popup) {
  // With B focused in [A, B], closing A leaves the focus alone; closing B removes it and then
  // focuses A.
  if (currentFocusPopup.Get() == &popup) {
    if (popup.isFocus) {
      popup.isFocus = false;
      popup.RunLostFocusSteps();
    }
    currentFocusPopup = nullptr;
  }
  RemoveManaged(popup);
  if (!currentFocusPopup && !ManagedPopupList.empty()) {
    if (PopupBaseBehaviour* top = Top()) SetFocus(*top);
  }
}

void PopupManager::CloseAllPopup() {
  // Closing edits ManagedPopupList, which would invalidate a loop over it, so the loop walks a
  // copy.
  std::vector<engine::Ref<PopupBaseBehaviour>> copy = ManagedPopupList;
  for (const engine::Ref<PopupBaseBehaviour>& p : copy)
    if (PopupBaseBehaviour* popup = p.Get()) popup->PopupClose(200);
  copy.clear();
}
