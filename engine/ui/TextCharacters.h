#pragma once
// How many characters a text shows: its UTF-8 code points, with rich-text tags left out
// when rich text is on. Each byte that is not part of a well-formed UTF-8 sequence shows
// as one U+FFFD. A tag is '<', an optional '/', a known tag name (any letter case), then
// '>', or '=' / a space and anything up to the next '>'. "<br>" shows as one line break
// and a <sprite ...> tag as one inline glyph.
// Between <noparse> and </noparse> tags are shown as written.
#include <cstddef>
#include <string_view>

namespace engine {

std::size_t CountShownCharacters(std::string_view text, bool richText);

}  // namespace engine
