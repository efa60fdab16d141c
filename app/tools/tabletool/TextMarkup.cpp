#include "app/tools/tabletool/TextMarkup.h"

#include <fmt/format.h>

namespace {

bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The scans below find the same matches, left to right and without overlap, as the
// patterns the game applies: "#([a-zA-Z_][a-zA-Z0-9_]*)#(%)?" and "@([^@/]+)/([^@/]+)@".

// A placeholder starting at text[at] ('#'): its length, or 0.
std::size_t PlaceholderAt(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  if (i >= text.size() || !IsNameStart(text[i])) return 0;
  while (i < text.size() && IsNameChar(text[i])) ++i;
  if (i >= text.size() || text[i] != '#') return 0;
  ++i;
  if (i < text.size() && text[i] == '%') ++i;
  return i - at;
}

// One run of characters other than '@' and '/' from text[i]; returns its end (== i when empty).
std::size_t LinkPartEnd(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] != '@' && text[i] != '/') ++i;
  return i;
}

// A keyword link starting at text[at] ('@'): its length, or 0; fills the two names.
std::size_t LinkAt(std::string_view text, std::size_t at, std::string& first, std::string& second) {
  const std::size_t firstEnd = LinkPartEnd(text, at + 1);
  if (firstEnd == at + 1 || firstEnd >= text.size() || text[firstEnd] != '/') return 0;
  const std::size_t secondEnd = LinkPartEnd(text, firstEnd + 1);
  if (secondEnd == firstEnd + 1 || secondEnd >= text.size() || text[secondEnd] != '@') return 0;
  first = std::string(text.substr(at + 1, firstEnd - at - 1));
  second = std::string(text.substr(firstEnd + 1, secondEnd - firstEnd - 1));
  return secondEnd + 1 - at;
}

// A format item "{n}", "{n:format}" or "{n,width}" starting at text[at] ('{'): its length,
// or 0; "{{" is an escaped brace, not an item.
std::size_t FormatItemAt(std::string_view text, std::size_t at, std::string& index) {
  std::size_t i = at + 1;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == at + 1 || i >= text.size() || (text[i] != '}' && text[i] != ':' && text[i] != ',')) return 0;
  index = std::string(text.substr(at + 1, i - at - 1));
  const std::size_t close = text.find('}', i);
  return (close == std::string_view::npos ? text.size() : close + 1) - at;
}

}  // namespace

TextMarkup TextMarkup::Read(std::string_view text) {
  TextMarkup markup;
  // Placeholders, links and format items are each matched over the whole text on their own,
  // as the game replaces them in separate passes.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = text[i] == '#' ? PlaceholderAt(text, i) : 0;
    if (length) markup.pieces.emplace(text.substr(i, length));
    i += length ? length : 1;
  }
  for (std::size_t i = 0; i < text.size();) {
    std::string first, second;
    const std::size_t length = text[i] == '@' ? LinkAt(text, i, first, second) : 0;
    if (length) {
      markup.pieces.emplace(text.substr(i, length));
      markup.links.emplace_back(std::move(first), std::move(second));
    }
    i += length ? length : 1;
  }
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '{') {
      i += 2;
      continue;
    }
    std::string index;
    const std::size_t length = text[i] == '{' ? FormatItemAt(text, i, index) : 0;
    if (length) markup.pieces.insert(fmt::format("{{{}}}", index));
    i += length ? length : 1;
  }
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto rest = text.substr(i);
    if (rest.starts_with("</color>")) {
      if (--depth < 0) markup.colourTagsBalanced = false;
    } else if (rest.starts_with("<color=") || rest.starts_with("<color>")) {
      ++depth;
    }
  }
  if (depth != 0) markup.colourTagsBalanced = false;
  return markup;
}
