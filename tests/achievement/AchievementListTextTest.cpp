// The achievement list's summary and unlock dates under the invariant culture.
#include <gtest/gtest.h>

#include <ctime>

#include "game/UI/Achievement/UI_Achievement_Popup.h"

namespace {

TEST(AchievementListText, SummaryRoundsThePercentHalfToEven) {
  const struct {
    int unlocked, total;
    const char* text;
  } cases[] = {
      {0, 0, "0 / 0 (0%)"},  {3, 8, "3 / 8 (38%)"},  // 37.5 rounds up to the even 38
      {1, 8, "1 / 8 (12%)"},                         // 12.5 rounds down to the even 12
      {5, 8, "5 / 8 (62%)"}, {2, 6, "2 / 6 (33%)"}, {6, 6, "6 / 6 (100%)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UI_Achievement_Popup::SummaryText("{0} / {1} ({2}%)", c.unlocked, c.total), c.text);
  EXPECT_FLOAT_EQ(UI_Achievement_Popup::Ratio(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(UI_Achievement_Popup::Ratio(3, 8), 0.375f);
}

TEST(AchievementListText, DateFollowsTheFormatWithZeroPadding) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 3;
  EXPECT_EQ(UI_Achievement_Popup::DateText(t, "yyyy-MM-dd"), "2026-01-05");
  EXPECT_EQ(UI_Achievement_Popup::DateText(t, "dd.MM.yyyy HH:mm"), "05.01.2026 07:03");
}

}  // namespace
