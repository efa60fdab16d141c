/*
 * Fills a text component with the text of one id, in the current language's font. Awake resolves
 * the authored name to an id, shows its text and registers; ChangeLanguage later works from the
 * stored id and does not look at the name again. Both pass the text through Shown, which applies
 * the capitals.
 */
#include "game/HalcyFramework/Localization/SimpleTextTranslator.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Component.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Localization/TextCase.h"
#include "game/HalcyFramework/Localization/TextTranslateManager.h"

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The size test comes first because std::equal would otherwise read past a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void SimpleTextTranslator::Awake() {
  if (!t_Text) t_Text = GetComponent<engine::Text>();
  // A name that matches no member leaves the id and the text as they were; the font is still
  // applied and the translator still registered.
  if (const auto value = EnumFromName<TextEnum>(textEnum)) {
    textEnum_Value = *value;
    if (t_Text) t_Text->SetText(Shown(GlobalText::GetGlobal(textEnum_Value)));
  }
  ApplyFont();
  TextTranslateManager::instance()->RegisterITranslator(*this);
}

std::string SimpleTextTranslator::Shown(const std::string& text) const {
  return upperCase ? TextCase::ToUpper(text) : text;
}

void SimpleTextTranslator::OnDestroy() { TextTranslateManager::instance()->UnregisterITranslator(*this); }

void SimpleTextTranslator::ChangeLanguage() {
  if (static_cast<int>(textEnum_Value) != 0 && t_Text)
    t_Text->SetText(Shown(GlobalText::GetGlobal(textEnum_Value)));
  ApplyFont();
}

void SimpleTextTranslator::ApplyFont() {
  if (!t_Text) return;
  if (const auto font = GlobalText::GetCurrentFont()) t_Text->SetFontAddress(font->path);
}

std::optional<TextEnum> SimpleTextTranslator::FindSimilarTextEnum(const std::string& s) {
  if (s.empty()) return std::nullopt;
  std::optional<TextEnum> best;
  for (const auto& member : EnumMembers<TextEnum>::Members()) {
    // Keeping the smallest value makes the result independent of the order of Members(): matches
    // with values 7 and 3 give 3.
    if (EqualsIgnoringCase(member.name, s) && (!best || member.value < *best)) best = member.value;
  }
  return best;
}
