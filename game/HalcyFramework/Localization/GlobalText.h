#pragma once
// GlobalText: a text id (TextEnum) to the text of the current language, from the text table,
// cached until ResetGlobalText; and the font that fits the current language. Main thread only.
//
//   label.SetText(GlobalText::GetGlobal(TextEnum::some_text));
//
// After a language change: ClientInfo::GetLocaleISOCode(true), GlobalText::ResetGlobalText(),
// TextTranslateManager::ChangeLanguage() (UI_Options does this).
#include <cstdint>
#include <memory>
#include <string>

#include "game/DataTable/Enum/TextEnum.h"
#include "game/HalcyFramework/Localization/FontAsset.h"

class GlobalText {
 public:
  static constexpr const char* DefaultFontPath = "Fonts & Materials/GalmuriMono11_en";

  static std::string GetGlobal(std::int32_t id);
  static std::string GetGlobal(TextEnum textEnum) { return GetGlobal(static_cast<std::int32_t>(textEnum)); }
  static std::string GetGlobal(const std::string& str) { return str; }
  static void ResetGlobalText();

  // The text-table column of the current language: "en", "ko", "ja", "zh_CN", "ru", "pt_BR".
  static std::string GetLocale();
  static std::shared_ptr<const FontAsset> GetCurrentFont();
  static std::shared_ptr<const FontAsset> GetFontForLocale(const std::string& locale);
  // The font at a resource path, loaded once; a missing one falls back to the default font.
  static std::shared_ptr<const FontAsset> LoadFontAssetCached(const std::string& path);

  // A cell as it is shown: trimmed, the four characters \r\n turned into a real line break.
  static std::string CellText(const std::string& cell);
  // Tests: forget the cached fonts too (they follow the engine's resource folder).
  static void ResetForTesting();
};
