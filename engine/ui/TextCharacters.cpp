#include "engine/ui/TextCharacters.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace engine {

namespace {

// The tags a text renderer acts on; anything else in angle brackets is shown as written.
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

struct Tag {
  std::size_t length = 0;  // 0: no tag here
  std::string_view name;
  bool closing = false;
  bool bare = false;  // nothing between the name and '>'
};

// The tag starting at text[pos] == '<', if any.
Tag ReadTag(std::string_view text, std::size_t pos) {
  std::size_t i = pos + 1;
  Tag tag;
  if (i < text.size() && text[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const std::size_t nameStart = i;
  while (i < text.size() && IsNameChar(text[i])) ++i;
  tag.name = text.substr(nameStart, i - nameStart);
  if (tag.name.empty() || i >= text.size() || !IsKnownTag(tag.name)) return {};
  if (text[i] == '>') {
    tag.bare = true;
  } else if (text[i] == '=' || text[i] == ' ') {
    i = text.find('>', i);
    if (i == std::string_view::npos) return {};
  } else {
    return {};
  }
  tag.length = i + 1 - pos;
  return tag;
}

// Length of the well-formed UTF-8 sequence at text[pos], or 0 when the byte there does
// not start one (overlong forms, surrogates and values past U+10FFFF are not well-formed).
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[pos + k]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  return length;
}

}  // namespace

std::size_t CountShownCharacters(std::string_view text, bool richText) {
  std::size_t count = 0;
  bool noparse = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (richText && text[pos] == '<') {
      const Tag tag = ReadTag(text, pos);
      const bool isNoparse = tag.length > 0 && EqualsIgnoreCase(tag.name, "noparse");
      // Inside <noparse> only its own end tag is still a tag.
      if (tag.length > 0 && (!noparse || (isNoparse && tag.closing))) {
        if (isNoparse) noparse = !tag.closing;
        // A line break and an inline sprite each take one character place (the typewriter reveals them in
        // turn).
        if (!tag.closing &&
            ((tag.bare && EqualsIgnoreCase(tag.name, "br")) || EqualsIgnoreCase(tag.name, "sprite")))
          ++count;
        pos += tag.length;
        continue;
      }
    }
    const std::size_t length = SequenceLength(text, pos);
    pos += length == 0 ? 1 : length;
    ++count;
  }
  return count;
}

}  // namespace engine
