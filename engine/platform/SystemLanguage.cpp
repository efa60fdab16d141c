/*
 * Turns a language value into its English name by using the number behind the enum as an index
 * into a fixed table. Numbers outside the table come back as decimal text, so the caller gets a
 * non-empty string for any value.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <string_view>

namespace engine {

namespace {

// Position is meaning here: entry n is the name returned for enum value n, so 0 gives Afrikaans,
// 10 English and 43 Unknown. Sorting the list or inserting in the middle would shift the later
// names; that is why Hindi and the two specific Chinese entries can stand out of alphabetical
// order. The size is spelled out, so it must grow with the list: too many names fail to compile,
// while too few would leave empty ones at the end.
constexpr std::array<std::string_view, 44> kNames = {"Afrikaans",
                                                     "Arabic",
                                                     "Basque",
                                                     "Belarusian",
                                                     "Bulgarian",
                                                     "Catalan",
                                                     "Chinese",
                                                     "Czech",
                                                     "Danish",
                                                     "Dutch",
                                                     "English",
                                                     "Estonian",
                                                     "Faroese",
                                                     "Finnish",
                                                     "French",
                                                     "German",
                                                     "Greek",
                                                     "Hebrew",
                                                     "Hungarian",
                                                     "Icelandic",
                                                     "Indonesian",
                                                     "Italian",
                                                     "Japanese",
                                                     "Korean",
                                                     "Latvian",
                                                     "Lithuanian",
                                                     "Norwegian",
                                                     "Polish",
                                                     "Portuguese",
                                                     "Romanian",
                                                     "Russian",
                                                     "SerboCroatian",
                                                     "Slovak",
                                                     "Slovenian",
                                                     "Spanish",
                                                     "Swedish",
                                                     "Thai",
                                                     "Turkish",
                                                     "Ukrainian",
                                                     "Vietnamese",
                                                     "ChineseSimplified",
                                                     "ChineseTraditional",
                                                     "Hindi",
                                                     "Unknown"};

}  // namespace

std::string SystemLanguageName(SystemLanguage language) {
  const auto n = static_cast<std::int32_t>(language);
  // The lower bound is tested while n is still signed, because -1 cast to size_t would become a
  // huge index. The size is cast to the same signed type to keep the comparison signed.
  if (n >= 0 && n < static_cast<std::int32_t>(kNames.size()))
    return std::string(kNames[static_cast<std::size_t>(n)]);
  // With 44 entries, value 44 gives "44" and -1 gives "-1".
  return std::to_string(n);
}

}  // namespace engine
