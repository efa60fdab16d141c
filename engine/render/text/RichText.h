#pragma once
// Rich text read into styled characters: <color=#RRGGBB[AA]> / <color=name>, <alpha=#AA>,
// <size=N> (pixels), <size=N%>, <b>, <br>, <sprite name="X"> (or <sprite=X>), and
// <noparse>; every tag closes with its </name>. Other known tags are dropped whole and
// change nothing; unknown ones show as written (the same rules as CountShownCharacters,
// so visible-character limits count the same characters; both find tags with
// RichTextTag.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct StyledChar {
  char32_t code = 0;      // '\n' for line breaks
  bool hasColor = false;  // otherwise the text's own colour
  Color color;
  float alpha = 1.0f;  // <alpha> multiplier
  float size = 0.0f;   // 0: the text's size; > 0 pixels; < 0 a fraction (-0.5 = 50 %)
  bool bold = false;
  std::string sprite;  // non-empty: an inline sprite by name
};

// Parses UTF-8 text; with richText false every character is shown as written.
std::vector<StyledChar> ParseRichText(std::string_view text, bool richText);

// "#RGB", "#RRGGBB", "#RRGGBBAA" or a name ("red", "white" ...); false when unknown.
bool ParseHtmlColor(std::string_view text, Color& out);

// Decodes UTF-8; malformed bytes read as U+FFFD each.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
