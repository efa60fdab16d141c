#pragma once
// One rich-text tag read at a '<': the single scanner both the text renderer and the
// character counter use, so what is drawn and what is counted can never disagree on
// what is a tag. A tag is '<', an optional '/', a known tag name (any letter case), then
// '>', or '=' / a space and anything up to the next '>'; anything else in angle brackets
// is shown as written.
#include <cstddef>
#include <string_view>

namespace engine {

struct RichTextTag {
  std::size_t length = 0;  // 0: no tag here
  std::string_view name;   // as written; compare with IsTag
  bool closing = false;
  bool bare = false;       // nothing between the name and '>'
  std::string_view value;  // after '=' or the attributes after a space
};

// The tag starting at text[pos] == '<', if any (length 0 when there is none).
RichTextTag ReadRichTextTag(std::string_view text, std::size_t pos);

// Whether a tag's name is `lowerName`, in any letter case.
bool IsTag(const RichTextTag& tag, std::string_view lowerName);

}  // namespace engine
