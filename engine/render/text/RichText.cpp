/*
 * Turns marked-up UTF-8 into a flat list of characters, each with a full copy of the style in
 * force where it stood. The parser walks the bytes once: at each '<' it asks the shared tag
 * scanner for a tag, and a tag either changes the running style or adds a line break or sprite.
 * What is not taken as a tag is decoded as one code point and stamped with that style. Colours and
 * sizes nest on stacks, bold on a counter, while alpha is a single value.
 */
#include "engine/render/text/RichText.h"

#include "engine/render/text/RichTextTag.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace engine {

namespace {

// ASCII only and independent of the locale, so UTF-8 bytes from 0x80 up pass through unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCopy(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

// Outer spaces go first, then one matching pair of quotes; spaces inside the quotes stay, so ' "a
// b " ' gives 'a b '.
std::string Unquote(std::string v) {
  while (!v.empty() && (v.front() == ' ')) v.erase(v.begin());
  while (!v.empty() && (v.back() == ' ')) v.pop_back();
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return v;
}

// The value of name="..." among attributes (sprite name="x").
std::string Attribute(const std::string& attrs, std::string_view name) {
  // The search runs on a lowercase copy but the value is cut from the original, so its case
  // survives. Lowering keeps every byte in place, which is why offsets in one string hold in the
  // other.
  const std::string lower = LowerCopy(attrs);
  const std::size_t at = lower.find(std::string(name) + "=");
  if (at == std::string::npos) return {};
  std::size_t start = at + name.size() + 1;
  std::size_t end = start;
  if (start < attrs.size() && (attrs[start] == '"' || attrs[start] == '\'')) {
    end = attrs.find(attrs[start], start + 1);
    // An unclosed quote takes the rest of the attributes.
    if (end == std::string::npos) end = attrs.size();
    return attrs.substr(start + 1, end - start - 1);
  }
  end = attrs.find(' ', start);
  return attrs.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<std::uint8_t>(text[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    int len = 0;
    char32_t cp = 0, min = 0;
    // C0 and C1 could only start overlong two-byte forms, so they are not accepted as lead bytes;
    // for longer forms, min catches the overlong ones below.
    if (b0 >= 0xC2 && b0 <= 0xDF) len = 2, cp = b0 & 0x1F, min = 0x80;
    else if (b0 >= 0xE0 && b0 <= 0xEF) len = 3, cp = b0 & 0x0F, min = 0x800;
    else if (b0 >= 0xF0 && b0 <= 0xF4) len = 4, cp = b0 & 0x07, min = 0x10000;
    bool ok = len > 0 && i + static_cast<std::size_t>(len) <= text.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto b = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
      if ((b & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (b & 0x3F);
    }
    if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    // Only one byte is skipped, so the bytes after a bad lead are examined again: a cut-off E4 BD
    // gives two U+FFFD, and a valid character right after it is still read.
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

bool ParseHtmlColor(std::string_view t, Color& out) {
  std::string s = Unquote(std::string(t));
  if (!s.empty() && s[0] == '#') {
    std::string hex = s.substr(1);
    for (char c : hex)
      if (Hex(c) < 0) return false;
    // Short forms double each digit: "#F80" becomes FF8800, which reads as about (1, 0.53, 0).
    if (hex.size() == 3 || hex.size() == 4) {
      std::string wide;
      for (char c : hex) wide += std::string(2, c);
      hex = wide;
    }
    if (hex.size() != 6 && hex.size() != 8) return false;
    auto byte = [&](std::size_t k) {
      return static_cast<float>(Hex(hex[k]) * 16 + Hex(hex[k + 1])) / 255.0f;
    };
    out = Color(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f);
    return true;
  }
  struct Named {
    const char* name;
    Color c;
  };
  static const Named kNames[] = {
      {"red", Color(1, 0, 0)},
      {"green", Color(0, 1, 0)},
      {"blue", Color(0, 0, 1)},
      {"white", Color(1, 1, 1)},
      {"black", Color(0, 0, 0)},
      {"yellow", Color(1, 1, 0)},
      {"orange", Color(1, 0.5f, 0)},
      {"purple", Color(0.63f, 0.13f, 0.94f)},
      {"cyan", Color(0, 1, 1)},
      {"magenta", Color(1, 0, 1)},
      {"grey", Color(0.5f, 0.5f, 0.5f)},
      {"gray", Color(0.5f, 0.5f, 0.5f)},
      {"lightblue", Color(0.68f, 0.85f, 0.9f)},
  };
  const std::string lower = LowerCopy(s);
  for (const Named& n : kNames)
    if (lower == n.name) {
      out = n.c;
      return true;
    }
  return false;
}

std::vector<StyledChar> ParseRichText(std::string_view text, bool richText) {
  std::vector<StyledChar> out;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int boldDepth = 0;
  float alpha = 1.0f;
  bool noparse = false;
  // Snapshot of the running style; a size of 0 means no size tag is open.
  auto current = [&] {
    StyledChar c;
    c.hasColor = !colors.empty();
    if (c.hasColor) c.color = colors.back();
    c.alpha = alpha;
    c.size = sizes.empty() ? 0.0f : sizes.back();
    c.bold = boldDepth > 0;
    return c;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (richText && text[i] == '<') {
      const RichTextTag tag = ReadRichTextTag(text, i);
      // Inside noparse only its own closing tag counts; other tags fall through and are shown
      // character by character.
      if (tag.length > 0 && (!noparse || (tag.closing && IsTag(tag, "noparse")))) {
        const std::string n = LowerCopy(tag.name);
        const std::string value(tag.value);
        if (n == "noparse") noparse = !tag.closing;
        else if (n == "color") {
          Color c;
          if (tag.closing) {
            if (!colors.empty()) colors.pop_back();
          } else if (ParseHtmlColor(value, c)) {
            colors.push_back(c);
          } else {
            // An unreadable colour still pushes an entry, repeating the one in force, so that its
            // closing tag pops this entry and not an outer one.
            colors.push_back(colors.empty() ? Color::white : colors.back());
          }
        } else if (n == "alpha") {
          Color c;
          // There is no stack here: closing returns to 1 whatever came before. Otherwise the
          // leading '#' is dropped and the digits become the last pair of a full colour, so "#80"
          // is read as "#FFFFFF80" and gives 128/255.
          if (tag.closing) alpha = 1.0f;
          else if (ParseHtmlColor("#FFFFFF" + Unquote(value).substr(Unquote(value).empty() ? 0 : 1), c))
            alpha = c.a;
        } else if (n == "size") {
          if (tag.closing) {
            if (!sizes.empty()) sizes.pop_back();
          } else {
            const std::string v = Unquote(value);
            const float number = std::strtof(v.c_str(), nullptr);
            // Percentages are stored negated to tell them from pixel sizes: 50% becomes -0.5.
            if (!v.empty() && v.back() == '%') sizes.push_back(-std::max(0.0f, number) / 100.0f);
            else sizes.push_back(std::max(0.0f, number));
          }
        } else if (n == "b") {
          // A stray closing tag must not take the depth below zero, or the next opening tag would
          // have no effect.
          boldDepth = tag.closing ? std::max(0, boldDepth - 1) : boldDepth + 1;
        } else if (n == "br" && !tag.closing) {
          StyledChar c = current();
          c.code = U'\n';
          out.push_back(c);
        } else if (n == "sprite" && !tag.closing) {
          StyledChar c = current();
          std::string name = Attribute(value, "name");
          if (name.empty()) name = Unquote(value);
          c.code = 0xFFFC;  // object replacement character
          // The layout recognises a sprite by its non-empty name, so a nameless one gets a
          // placeholder.
          c.sprite = name.empty() ? std::string("?") : name;
          out.push_back(c);
        }
        // Known tags without a branch above also end here, which drops them from the output.
        i += tag.length;
        continue;
      }
    }
    // One code point.
    std::size_t len = 1;
    // The lead byte only suggests a length, cut at the end of the text; DecodeUtf8 decides whether
    // the sequence is valid.
    const auto b0 = static_cast<std::uint8_t>(text[i]);
    if (b0 >= 0xC0) {
      len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
      len = std::min(len, text.size() - i);
    }
    const std::u32string decoded = DecodeUtf8(text.substr(i, len));
    // A malformed sequence decodes to several U+FFFD; take them one byte at a time.
    if (decoded.size() != 1) len = 1;
    StyledChar c = current();
    c.code = decoded.empty() ? U'\uFFFD' : decoded[0];
    out.push_back(c);
    i += len;
  }
  return out;
}

}  // namespace engine
