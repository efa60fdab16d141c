/*
 * Checks how POSIX locale names map to SystemLanguage, and that the enum's names and numeric
 * values stay fixed. The locale names are passed in as text, so the results do not depend on the
 * machine's own settings.
 */
#include "engine/platform/DeviceLanguage.h"

#include <gtest/gtest.h>

using engine::DeviceLanguage;
using engine::SystemLanguage;

TEST(DeviceLanguageTest, MapsPosixLocaleNames) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  };
  // The territory decides the Chinese script, CN simplified and TW traditional, but a modifier
  // outranks it: "zh_CN.UTF-8@hant" is traditional. "C" and "POSIX" name no language and stay
  // Unknown even with an encoding attached, as do an empty name and an unknown code.
  for (const Case c : {Case{"ko_KR.UTF-8", SystemLanguage::Korean}, Case{"en_US", SystemLanguage::English},
                       Case{"fr", SystemLanguage::French}, Case{"pt_BR.UTF-8", SystemLanguage::Portuguese},
                       Case{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                       Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                       Case{"zh_CN.UTF-8@hant", SystemLanguage::ChineseTraditional},
                       Case{"nb_NO", SystemLanguage::Norwegian},
                       Case{"sr_RS@latin", SystemLanguage::SerboCroatian}, Case{"C", SystemLanguage::Unknown},
                       Case{"POSIX", SystemLanguage::Unknown}, Case{"C.UTF-8", SystemLanguage::Unknown},
                       Case{"", SystemLanguage::Unknown}, Case{"xx_YY", SystemLanguage::Unknown}}) {
    EXPECT_EQ(DeviceLanguage::FromLocaleName(c.locale), c.expected) << c.locale;
  }
}

TEST(DeviceLanguageTest, NamesAreTheMemberNamesOrTheNumber) {
  EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::French), "French");
  EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
  EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::Unknown), "Unknown");
  // A value without a member is printed as its number instead of failing.
  EXPECT_EQ(engine::SystemLanguageName(static_cast<SystemLanguage>(77)), "77");
  // The stored numbers the options rely on.
  EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
  // Inserting or reordering members would shift these values, and a saved 23 would then read back
  // as another language.
  EXPECT_EQ(static_cast<int>(SystemLanguage::Korean), 23);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Japanese), 22);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Portuguese), 28);
}
