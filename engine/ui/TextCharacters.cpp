#include "engine/ui/TextCharacters.h"

#include <cstdint>

#include "engine/render/text/RichTextTag.h"

namespace engine {

namespace {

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
      const RichTextTag tag = ReadRichTextTag(text, pos);
      const bool isNoparse = tag.length > 0 && IsTag(tag, "noparse");
      // Inside <noparse> only its own end tag is still a tag.
      if (tag.length > 0 && (!noparse || (isNoparse && tag.closing))) {
        if (isNoparse) noparse = !tag.closing;
        // A line break and an inline sprite each take one character place (the typewriter reveals them in
        // turn).
        if (!tag.closing && ((tag.bare && IsTag(tag, "br")) || IsTag(tag, "sprite"))) ++count;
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
