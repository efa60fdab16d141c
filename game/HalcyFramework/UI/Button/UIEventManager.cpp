/*
 * Runs a frame's first click action; the count is set beforehand, so nested clicks are refused.
 */
#include "game/HalcyFramework/UI/Button/UIEventManager.h"

namespace Halcy {

void UIEventManager::OnPointerClick(const std::function<void()>& action) {
  if (_click_action_count != 0) return;
  _click_action_count = 1;
  if (action) action();
}

}  // namespace Halcy
