/*
 * Turns a POSIX locale name into a SystemLanguage. Get answers from the test override if one is
 * set, otherwise it passes the first non-empty locale variable to FromLocaleName. That function
 * splits the name into language, territory and modifier, settles Chinese by script or territory,
 * and looks the other languages up in a table of codes.
 */
#include "engine/platform/DeviceLanguage.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

namespace {

// Reserved to mean that no override is set; the other stored values are SystemLanguage values cast
// to an integer.
constexpr std::int32_t kNoOverride = -1;
std::atomic<std::int32_t> g_override{kNoOverride};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Several codes may share a language, as "he" and "iw" do. Codes must be lower case, since the
// input is lowered before the comparison. Chinese is absent because "zh" is handled before the
// lookup.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

}  // namespace

SystemLanguage DeviceLanguage::FromLocaleName(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; the modifier may name a script ("@hant").
  std::string_view modifier;
  if (const auto at = locale.find('@'); at != std::string_view::npos) {
    modifier = locale.substr(at + 1);
    locale = locale.substr(0, at);
  }
  // The modifier is already cut off, so this drops only the codeset: "pt_BR.UTF-8" becomes
  // "pt_BR", which then splits into "pt" and "br".
  if (const auto dot = locale.find('.'); dot != std::string_view::npos) locale = locale.substr(0, dot);
  const auto sep = locale.find_first_of("_-");
  const std::string language = Lower(locale.substr(0, sep));
  // Without a separator, sep + 1 would wrap to 0 and the language itself would be taken as the
  // territory, hence the separate case.
  const std::string rest = sep == std::string_view::npos ? std::string() : Lower(locale.substr(sep + 1));
  const std::string script = Lower(modifier);

  if (language == "zh") {
    // The script prefix is matched at the start of the rest, so "zh-Hant-CN" is Traditional, while
    // "zh-Hans-HK" fails here (its rest is "hans-hk") and becomes Simplified below. A bare "zh"
    // matches neither and stays plain Chinese.
    if (rest == "tw" || rest == "hk" || rest == "mo" || rest.starts_with("hant") || script == "hant") {
      return SystemLanguage::ChineseTraditional;
    }
    if (rest == "cn" || rest == "sg" || rest.starts_with("hans") || script == "hans") {
      return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
  }
  for (const auto& [code, value] : kCodes) {
    // The whole language part must match, so "fil_PH" is not taken for Finnish "fi" and gives
    // Unknown.
    if (language == code) return value;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage::Get() {
  // Loaded once into a local, so the test and the cast use the same value even if another thread
  // changes the override in between.
  if (const std::int32_t o = g_override.load(); o != kNoOverride) return static_cast<SystemLanguage>(o);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable settles the answer even when it maps to Unknown: LC_ALL=C hides
    // LANG=ko_KR.
    if (value && *value) return FromLocaleName(value);
  }
  return SystemLanguage::Unknown;
}

void DeviceLanguage::SetForTesting(std::optional<SystemLanguage> language) {
  g_override.store(language ? static_cast<std::int32_t>(*language) : kNoOverride);
}

}  // namespace engine
