/*
 * Writes text to the popup's title and description labels; the id variants fetch the string first
 * and then use the plain setters, where an unset label reference is skipped.
 */
#include "game/HalcyFramework/UI/Popup/PopupCommon.h"

#include "game/HalcyFramework/Localization/GlobalText.h"

void PopupCommon::SetTitle(const std::string& text) {
  if (engine::Text* t = t_title.Get()) t->SetText(text);
}

void PopupCommon::SetDescription(const std::string& text) {
  if (engine::Text* t = t_description.Get()) t->SetText(text);
}

void PopupCommon::SetTitleFromId(int textId) { SetTitle(TextOf(textId)); }
void PopupCommon::SetDescriptionFromId(int textId) { SetDescription(TextOf(textId)); }

std::string PopupCommon::TextOf(int textId) {
  return GlobalText::GetGlobal(static_cast<std::int32_t>(textId));
}
