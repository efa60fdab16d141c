// How many characters a text shows, with and without rich text, counted and drawn alike.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCharacters.h"

namespace {

// One row of the table below. The expected count applies to both the counter and the parser, and
// the label names the row when a check fails.
struct Case {
  const char* label;
  std::string text;
  bool richText;
  std::size_t expected;
};

// Understood tags add nothing, except a sprite or a line break, which adds one; other text counts
// by code point. Bytes that don't form valid UTF-8 count one by one: E4 B8 gives 2 and the
// surrogate ED A0 80 gives 3. With tags off, the bold x counts 3 + 1 + 4 = 8.
TEST(TextCharacters, CountsShownCodePoints) {
  const Case cases[] = {
      {"plain", "Score", true, 5},
      {"empty", "", true, 0},
      {"colour span", "<color=#FF0000>HP</color> 10", true, 5},
      {"named colour, upper case", "<COLOR=red>a</Color><b>b</b>", true, 2},
      {"inline sprite is one glyph", "<sprite name=\"coin\">x", true, 2},
      {"attribute form", "<font=\"Noto Sans\">x</font>", true, 1},
      {"line break tag counts once", "a<br>b", true, 3},
      {"unknown tag is shown", "<tag>", true, 5},
      {"less-than sign in text", "1 < 2 > 0", true, 9},
      {"unclosed tag is shown", "<color=red", true, 10},
      {"tags off", "<b>x</b>", false, 8},
      {"noparse keeps tags", "<noparse><b></noparse>!", true, 4},
      {"Korean", "\xEC\x95\x88\xEB\x85\x95", true, 2},                             // 안녕
      {"Chinese in a span", "<size=40>\xE4\xB8\xAD\xE6\x96\x87</size>", true, 2},  // 中文
      {"astral code point", "\xF0\x9F\x98\x80", true, 1},                          // U+1F600
      {"stray continuation bytes", "a\x80\x80z", true, 4},
      {"truncated sequence: each byte", "\xE4\xB8", true, 2},
      {"overlong form", "\xC0\xAF", true, 2},
      {"surrogate", "\xED\xA0\x80", true, 3},
      {"past U+10FFFF", "\xF4\x90\x80\x80", true, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::CountShownCharacters(c.text, c.richText), c.expected) << c.label;
    // The renderer must show exactly the characters counted, or a typewriter reveal ends early or late.
    EXPECT_EQ(engine::ParseRichText(c.text, c.richText).size(), c.expected) << c.label;
  }
}

TEST(TextCharacters, TextComponentRecountsAfterChanges) {
  engine::Engine e;
  auto& text = engine::AddComponentTo<engine::Text>(engine::CreateUIObject("label"));
  text.SetText("<b>ab</b>");
  EXPECT_EQ(text.characterCount(), 2u);
  // The string stays the same, yet the count must go from 2 to 9 (3 + 2 + 4), so a count kept from
  // before the switch would fail here.
  text.SetRichText(false);
  EXPECT_EQ(text.characterCount(), 9u);
  text.SetText("abc");
  EXPECT_EQ(text.characterCount(), 3u);
}

}  // namespace
