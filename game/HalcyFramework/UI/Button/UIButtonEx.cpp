/*
 * Wraps the base click in a callback for the manager; without a manager instance the click is
 * dropped.
 */
#include "game/HalcyFramework/UI/Button/UIButtonEx.h"

#include "game/HalcyFramework/UI/Button/UIEventManager.h"

void UIButtonEx::OnPointerClick(engine::PointerEventData& eventData) {
  auto* manager = Halcy::UIEventManager::instance();
  if (!manager) return;
  manager->OnPointerClick([this, &eventData] { engine::Button::OnPointerClick(eventData); });
}
