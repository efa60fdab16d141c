// Capitals in every shipped language: Latin with Portuguese accents and Cyrillic;
// caseless scripts, digits, rich-text tags and broken bytes pass through unchanged.
#include <gtest/gtest.h>

#include <string>

#include "game/HalcyFramework/Localization/TextCase.h"

TEST(TextCase, CapitalsInEveryLanguageAndTagsKept) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Connection Lost", "CONNECTION LOST"},
      {"Configurações ação à última", "CONFIGURAÇÕES AÇÃO À ÚLTIMA"},
      {"Связь потеряна, ёж", "СВЯЗЬ ПОТЕРЯНА, ЁЖ"},
      {"연결 끊김 接続が切れました 连接丢失", "연결 끊김 接続が切れました 连接丢失"},
      {"x 1,234 <color=#7CFF6B>+5%</color> ok", "X 1,234 <color=#7CFF6B>+5%</color> OK"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TextCase::ToUpper(c.in), c.out) << c.in;
  // A stray continuation byte and a cut sequence stay as they were; the rest still changes.
  EXPECT_EQ(TextCase::ToUpper(std::string("a\x80z\xD0", 4)), std::string("A\x80Z\xD0", 4));
}
