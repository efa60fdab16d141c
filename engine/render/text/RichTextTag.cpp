/*
 * Recognises a tag at a given position without copying: the returned name and value are views into
 * the caller's text and last only as long as it does. Every way of failing returns a default tag,
 * whose length of 0 tells the caller to treat the '<' as plain text.
 */
#include "engine/render/text/RichTextTag.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// The tags a text renderer acts on or drops.
constexpr std::string_view kTagNames[] = {
    "align",       "allcaps",  "alpha",     "b",         "br",          "color",       "cspace", "font",
    "font-weight", "gradient", "i",         "indent",    "line-height", "line-indent", "link",   "lowercase",
    "margin",      "mark",     "material",  "mspace",    "nobr",        "noparse",     "page",   "pos",
    "rotate",      "s",        "size",      "smallcaps", "space",       "sprite",      "style",  "sub",
    "sup",         "u",        "uppercase", "voffset",   "width",
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsNameChar(char c) { return (Lower(c) >= 'a' && Lower(c) <= 'z') || c == '-'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsKnownTag(std::string_view name) {
  return std::any_of(std::begin(kTagNames), std::end(kTagNames),
                     [&](std::string_view known) { return EqualsIgnoreCase(name, known); });
}

}  // namespace

RichTextTag ReadRichTextTag(std::string_view text, std::size_t pos) {
  std::size_t i = pos + 1;
  RichTextTag tag;
  if (i < text.size() && text[i] == '/') {
    tag.closing = true;
    ++i;
  }
  // The whole run of letters and hyphens is taken before the lookup, so "<bold>" is tested as
  // "bold" and never matches "b".
  const std::size_t nameStart = i;
  while (i < text.size() && IsNameChar(text[i])) ++i;
  tag.name = text.substr(nameStart, i - nameStart);
  if (tag.name.empty() || i >= text.size() || !IsKnownTag(tag.name)) return {};
  if (text[i] == '>') {
    tag.bare = true;
  } else if (text[i] == '=' || text[i] == ' ') {
    // The first '>' ends the tag, even one inside quotes.
    const std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) return {};
    tag.value = text.substr(i + 1, close - i - 1);
    i = close;
  } else {
    return {};
  }
  // Counts from '<' through '>', so adding it to pos lands just after the tag: "<b>" at 5 ends at
  // 7 and gives 3.
  tag.length = i + 1 - pos;
  return tag;
}

bool IsTag(const RichTextTag& tag, std::string_view lowerName) {
  return EqualsIgnoreCase(tag.name, lowerName);
}

}  // namespace engine
