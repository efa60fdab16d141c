/*
 * Keeps a dropdown's entry texts and font in step with the current language. Awake finds the
 * dropdown, registers with TextTranslateManager and applies the language at once; after that the
 * manager's broadcast calls ChangeLanguage until OnDestroy unregisters. Entries pair with
 * translatedOptions by index, so both lists must keep the same order.
 */
#include "game/HalcyFramework/Localization/SimpleDropdownTranslator.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Localization/SimpleTextTranslator.h"
#include "game/HalcyFramework/Localization/TextTranslateManager.h"

std::optional<TextEnum> TranslatedOptionData::FindSimilarTextEnum(const std::string& s) {
  return SimpleTextTranslator::FindSimilarTextEnum(s);
}

void SimpleDropdownTranslator::Awake() {
  if (!dropdown) dropdown = GetComponent<engine::Dropdown>();
  TextTranslateManager::instance()->RegisterITranslator(*this);
  ChangeLanguage();
}

void SimpleDropdownTranslator::OnDestroy() { TextTranslateManager::instance()->UnregisterITranslator(*this); }

void SimpleDropdownTranslator::ChangeLanguage() {
  if (engine::Dropdown* d = dropdown.Get()) {
    // Entries beyond the translated list keep their text rather than reading past it.
    const std::size_t n = std::min(d->options().size(), translatedOptions.size());
    for (std::size_t i = 0; i < n; ++i)
      d->SetOptionText(static_cast<int>(i), GlobalText::GetGlobal(translatedOptions[i].TextEnumValue()));
  }
  ApplyFont();
}

void SimpleDropdownTranslator::ApplyFont() {
  engine::Dropdown* d = dropdown.Get();
  if (!d) return;
  const auto font = GlobalText::GetCurrentFont();
  if (!font) return;
  if (engine::Text* caption = d->captionText()) caption->SetFontAddress(font->path);
  d->listStyle().fontAddress = font->path;
}

void SimpleDropdownTranslator::SyncWithDropdown() {
  if (!dropdown) dropdown = GetComponent<engine::Dropdown>();
  engine::Dropdown* d = dropdown.Get();
  // Only the counts are compared: 3 against 3 leaves the list alone, while 4 against 3 rebuilds it
  // and drops the text ids already set.
  if (!d || translatedOptions.size() == d->options().size()) return;
  translatedOptions.clear();
  for (const auto& option : d->options()) {
    TranslatedOptionData data;
    // Assigning through the base copies just the OptionData part; the text id stays 0 and the two
    // strings stay empty.
    static_cast<engine::Dropdown::OptionData&>(data) = option;
    translatedOptions.push_back(std::move(data));
  }
}
