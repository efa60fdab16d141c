/*
 * Finds font files through fontconfig and opens them with SDL_ttf, caching both steps. An address
 * and the current language pick a face, and Chain gives the faces to try when that one lacks a
 * character. Open looks up the face's file once, then keeps one font per face, pixel size and
 * weight, failures included. The fonts belong to this cache, so callers must not close them, and
 * pointers they hold end with CloseAll.
 */
#include "engine/render/text/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// What the search found for one face. An index picks a font inside a collection file; an empty
// boldPath means bold has to be synthesised.
struct FaceFile {
  bool looked = false;
  std::string path;
  int index = 0;
  std::string boldPath;
  int boldIndex = 0;
};

std::string g_language = "en";
std::array<FaceFile, static_cast<std::size_t>(FontFace::Count)> g_files;
// Open fonts, closed (with SDL_ttf and fontconfig) when the process ends.
struct OpenFonts {
  // Keyed by face, pixel size and bold; a null value records a failed open.
  std::map<std::tuple<int, int, bool>, TTF_Font*> fonts;
  bool fontconfigUsed = false;
  ~OpenFonts() {
    for (auto& [key, font] : fonts)
      if (font != nullptr) TTF_CloseFont(font);
    // Comes after the fonts are closed, since SDL_ttf must still be running to close them.
    if (TTF_WasInit() != 0) TTF_Quit();
    if (fontconfigUsed) FcFini();
  }
};
OpenFonts g_fonts;
auto& g_open = g_fonts.fonts;

// Asks fontconfig for the best file of a pattern ("Noto Sans CJK KR:style=Bold").
bool Match(const std::string& pattern, std::string& path, int& index, const char* wantFamilyPrefix) {
  if (FcInit() == FcFalse) return false;
  g_fonts.fontconfigUsed = true;
  FcConfig* config = FcConfigGetCurrent();
  if (config == nullptr) return false;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  // fontconfig expects both substitutions before a match; they apply the user's configuration and
  // fill in what the pattern leaves out.
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(config, pat, &result);
  bool ok = false;
  if (font != nullptr) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int idx = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(font, FC_INDEX, 0, &idx);
      FcPatternGetString(font, FC_FAMILY, 0, &family);
      // The family is tested as a prefix: "Noto Sans CJK JP" passes for "Noto Sans CJK", while
      // "DejaVu Sans" is refused.
      const std::string fam = family != nullptr ? reinterpret_cast<const char*>(family) : "";
      // fontconfig always answers something; take it only if it is the family asked for.
      if (wantFamilyPrefix == nullptr || fam.rfind(wantFamilyPrefix, 0) == 0) {
        // Copied now because the string belongs to the pattern destroyed below. The outputs are
        // written only on success, so a failed try leaves them as they were.
        path = reinterpret_cast<const char*>(file);
        index = idx;
        ok = true;
      }
    }
    FcPatternDestroy(font);
  }
  FcPatternDestroy(pat);
  return ok;
}

const FaceFile& FileFor(FontFace face) {
  FaceFile& f = g_files[static_cast<std::size_t>(face)];
  if (f.looked) return f;
  // Set before the search, so a face with no file is neither searched for nor warned about again.
  f.looked = true;
  struct Want {
    const char* pattern;
    const char* family;
  };
  std::vector<Want> wants;
  switch (face) {
    case FontFace::Korean: wants = {{"Noto Sans CJK KR", "Noto Sans CJK"}}; break;
    case FontFace::Japanese: wants = {{"Noto Sans CJK JP", "Noto Sans CJK"}}; break;
    case FontFace::Chinese: wants = {{"Noto Sans CJK SC", "Noto Sans CJK"}}; break;
    case FontFace::Mono: wants = {{"DejaVu Sans Mono", "DejaVu Sans Mono"}}; break;
    case FontFace::Sans:
      // Tried in order, and the first family installed wins.
      wants = {
          {"Noto Sans", "Noto Sans"}, {"Noto Sans CJK JP", "Noto Sans CJK"}, {"DejaVu Sans", "DejaVu Sans"}};
      break;
    case FontFace::Fallback: wants = {{"DejaVu Sans", "DejaVu Sans"}}; break;
    case FontFace::Count: break;
  }
  for (const Want& w : wants) {
    if (Match(w.pattern, f.path, f.index, w.family)) {
      // When the bold query fails or returns the regular file, the path is cleared and Open
      // thickens the regular font instead.
      if (!Match(std::string(w.pattern) + ":style=Bold", f.boldPath, f.boldIndex, w.family) ||
          f.boldPath == f.path) {
        f.boldPath.clear();
      }
      break;
    }
  }
  if (f.path.empty()) Log::Warning(fmt::format("No font file found for face {}", static_cast<int>(face)));
  return f;
}

}  // namespace

void Fonts::SetLanguage(const std::string& code) { g_language = code; }
const std::string& Fonts::language() { return g_language; }

// A listed address wins over the language; any other address falls through to it.
FontFace Fonts::FaceFor(const std::string& address) {
  if (address == "Fonts/Mono") return FontFace::Mono;
  if (address == "Fonts/ko") return FontFace::Korean;
  if (address == "Fonts/ja") return FontFace::Japanese;
  if (address == "Fonts/zh") return FontFace::Chinese;
  if (address == "Fonts/Sans") return FontFace::Sans;
  const std::string& l = g_language;
  // Prefix tests, so regional codes such as "zh_CN" match too.
  if (l.rfind("ko", 0) == 0) return FontFace::Korean;
  if (l.rfind("ja", 0) == 0) return FontFace::Japanese;
  if (l.rfind("zh", 0) == 0) return FontFace::Chinese;
  return FontFace::Sans;
}

const std::vector<FontFace>& Fonts::Chain(FontFace face) {
  // Indexed by the enum's value, so the lists must stay in FontFace order, and a new face needs
  // its own list at the same position.
  static const std::array<std::vector<FontFace>, static_cast<std::size_t>(FontFace::Count)> chains = {
      std::vector<FontFace>{FontFace::Sans, FontFace::Japanese, FontFace::Korean, FontFace::Chinese,
                            FontFace::Fallback},
      std::vector<FontFace>{FontFace::Mono, FontFace::Sans, FontFace::Japanese, FontFace::Korean,
                            FontFace::Chinese, FontFace::Fallback},
      std::vector<FontFace>{FontFace::Korean, FontFace::Japanese, FontFace::Chinese, FontFace::Fallback},
      std::vector<FontFace>{FontFace::Japanese, FontFace::Chinese, FontFace::Korean, FontFace::Fallback},
      std::vector<FontFace>{FontFace::Chinese, FontFace::Japanese, FontFace::Korean, FontFace::Fallback},
      std::vector<FontFace>{FontFace::Fallback},
  };
  return chains[static_cast<std::size_t>(face)];
}

TTF_Font* Fonts::Open(FontFace face, int pixelSize, bool bold) {
  // Clamped before the key is made, so sizes 512 and 600 share one font.
  pixelSize = std::clamp(pixelSize, 1, 512);
  const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold);
  if (auto it = g_open.find(key); it != g_open.end()) return it->second;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error(fmt::format("SDL_ttf failed to start: {}", TTF_GetError()));
    // The null is cached, so this key is not tried again until CloseAll.
    return g_open[key] = nullptr;
  }
  const FaceFile& f = FileFor(face);
  TTF_Font* font = nullptr;
  if (bold && !f.boldPath.empty()) font = TTF_OpenFontIndex(f.boldPath.c_str(), pixelSize, f.boldIndex);
  if (font == nullptr && !f.path.empty()) {
    // Reached for regular text, and for bold when there is no bold file or it would not open; only
    // then is the bold style added.
    font = TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index);
    if (font != nullptr && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return g_open[key] = font;
}

std::string Fonts::FileOf(FontFace face) { return FileFor(face).path; }

void Fonts::CloseAll() {
  // Found paths stay known and SDL_ttf keeps running, so a later Open works without a new search.
  for (auto& [key, font] : g_open)
    if (font != nullptr) TTF_CloseFont(font);
  // Emptied so that the destructor doesn't close the same fonts twice.
  g_open.clear();
}

}  // namespace engine
