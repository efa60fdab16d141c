/*
 * Supplies the game's texts and fonts for the current language. GetGlobal looks a text up by id,
 * picks the column for the locale, cleans the cell through CellText and caches the result; the
 * font calls map a locale to a resource path, find the file and cache the asset. The text cache
 * does not store the language, so ResetGlobalText has to follow a language change, or texts
 * already read stay in the old one. Fonts are cached by path and survive it.
 */
#include "game/HalcyFramework/Localization/GlobalText.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/AssetAddress.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/text/Fonts.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Text.h"
#include "game/HalcyFramework/Services/ClientInfo.h"

using engine::Log;

namespace {

std::unordered_map<std::int32_t, std::string> g_textDic;
const std::map<std::string, std::string> g_localeToFontPath{{"pt_BR", "Fonts & Materials/Pixelbasel_br"}};
std::map<std::string, std::shared_ptr<const FontAsset>> g_fontAssetCache;

// A locale without a column of its own gets English. The pointer leads into row and lasts only as
// long as it does.
const std::optional<std::string>* Column(const DataTable_Text& row, const std::string& locale) {
  if (locale == "ko") return &row.ko;
  if (locale == "ja") return &row.ja;
  if (locale == "zh_CN") return &row.zh_CN;
  if (locale == "ru") return &row.ru;
  if (locale == "pt_BR") return &row.pt_BR;
  return &row.en;
}

// The font file at a resource path: the path itself or with a font file's extension.
std::optional<std::filesystem::path> FindFontFile(const std::string& path) {
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine || path.empty()) return std::nullopt;
  // Resource paths come from code and data; they must stay inside the resource folder.
  const auto relative = engine::AssetAddress::Normalize(path, false);
  if (!relative) return std::nullopt;
  const std::filesystem::path base = engine->assets().resourceDir() / *relative;
  // The extension is appended, not swapped in, so a dot in the name is kept; the bare path comes
  // last, for paths that already carry their extension.
  for (const char* ext : {".ttf", ".otf", ".ttc", ""}) {
    std::filesystem::path candidate = base;
    candidate += ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

// Trims first, then turns the four typed characters \r\n into a real line break; i += 3 plus the
// loop's own step skips all four. A break typed at either end therefore survives the trim.
std::string GlobalText::CellText(const std::string& cell) {
  const auto first = cell.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return {};
  const auto last = cell.find_last_not_of(" \t\r\n\f\v");
  std::string text = cell.substr(first, last - first + 1);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 4, "\\r\\n") == 0) {
      out += "\r\n";
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string GlobalText::GetGlobal(std::int32_t id) {
  if (const auto it = g_textDic.find(id); it != g_textDic.end()) return it->second;
  std::string text;
  const auto& table = DataTableLoader::instance().Text();
  if (const auto* row = table.TryGet(id)) {
    const std::optional<std::string>* cell = Column(**row, GetLocale());
    // The shipped tables fill every cell; an empty one shows the English text.
    if (!cell->has_value()) cell = &(*row)->en;
    text = cell->has_value() ? CellText(**cell) : fmt::format("{}", id);
  } else {
    text = fmt::format("{}", id);  // a missing text shows its number
  }
  // A fallback number is cached as well, so a text added to the table later shows only after a
  // reset.
  g_textDic.emplace(id, text);
  return text;
}

void GlobalText::ResetGlobalText() {
  g_textDic.clear();
  // The renderer's faces follow the language too: Chinese text takes the Chinese forms.
  engine::Fonts::SetLanguage(GetLocale());
}

// The result has to match the names tested in Column and the keys of g_localeToFontPath; other
// codes pass through unchanged.
std::string GlobalText::GetLocale() {
  std::string code = ClientInfo::instance()->GetLocaleISOCode(false);
  if (code == "zh-hans") return "zh_CN";
  if (code == "pt") return "pt_BR";
  return code;
}

std::shared_ptr<const FontAsset> GlobalText::GetCurrentFont() {
  const std::string locale = GetLocale();
  engine::Fonts::SetLanguage(locale);
  return GetFontForLocale(locale);
}

std::shared_ptr<const FontAsset> GlobalText::GetFontForLocale(const std::string& locale) {
  Log::Info("GetFontForLocale: " + locale);
  const auto it = locale.empty() ? g_localeToFontPath.end() : g_localeToFontPath.find(locale);
  return LoadFontAssetCached(it != g_localeToFontPath.end() ? it->second : DefaultFontPath);
}

std::shared_ptr<const FontAsset> GlobalText::LoadFontAssetCached(const std::string& path) {
  if (path.empty()) return nullptr;
  if (const auto it = g_fontAssetCache.find(path); it != g_fontAssetCache.end()) return it->second;
  if (const auto file = FindFontFile(path)) {
    auto font = std::make_shared<const FontAsset>(FontAsset{path, *file});
    g_fontAssetCache[path] = font;
    return font;
  }
  Log::Warning(fmt::format("[GlobalText] LBL_FontAsset 로드 실패: {}", path));
  // Falls back once: if the default path itself fails, the recursion ends with null. Failures are
  // not cached, so each call tries the file again.
  if (path != DefaultFontPath) return LoadFontAssetCached(DefaultFontPath);
  return nullptr;
}

void GlobalText::ResetForTesting() {
  g_textDic.clear();
  g_fontAssetCache.clear();
}
