// Composite formatting: "{index[,alignment][:format]}" items in literal text.
#include <fmt/format.h>

#include <mutex>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"

namespace engine {

// Gives nothing when the chosen formatter refuses the format, which makes FormatArgs copy the item
// out literally. Bool, Char and String never look at the format, so "{0:F2}" with a string
// argument prints the string unchanged.
std::optional<std::string> FormatArg::ToText(std::string_view format) const {
  switch (kind_) {
    case Kind::Bool: return std::string(int_ ? "True" : "False");
    case Kind::Char: return std::string(1, static_cast<char>(int_));
    case Kind::Int: return TryFormatInteger(int_, format, bits_);
    case Kind::UInt: return TryFormatUnsigned(uint_, format, bits_);
    case Kind::Double: return TryFormatDouble(double_, format);
    case Kind::Float: return TryFormatFloat(float_, format);
    case Kind::String: return std::string(text_);  // texts ignore the format part
    case Kind::Hook: return hook_(hookValue_, format);
  }
  return std::nullopt;
}

namespace {

std::mutex gWarnMutex;
std::unordered_set<std::string> gWarnedPatterns;

// The pattern alone is the key, so a second bad item in the same pattern is not reported. The size
// test comes before the insert: once the set holds 1025 patterns, new ones go unreported. The lock
// covers only the set and is released before the logging call.
void WarnOnce(std::string_view pattern, std::string_view item) {
  {
    std::lock_guard<std::mutex> lock(gWarnMutex);
    // Bounded, so a stream of generated texts cannot grow it without end.
    if (gWarnedPatterns.size() > 1024 || !gWarnedPatterns.emplace(pattern).second) return;
  }
  Log::Warning(
      fmt::format("Bad placeholder \"{}\" in format text \"{}\"; written as it stands", item, pattern));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Item {
  size_t index = 0;
  // Positive pads on the left, negative pads on the right, zero means no padding.
  int width = 0;
  std::string format;
};

// Parses the item that starts at pattern[start] == '{'. On success `end` is one past
// its closing brace; on failure `end` is where the literal copy of the bad item stops.
bool ParseItem(std::string_view p, size_t start, Item& item, size_t& end) {
  size_t i = start + 1;
  // Ends the literal copy after the first '}' that follows the opening brace, or at the end of the
  // text if there is none. "{x} a" gives end 3, so " a" is still read as ordinary text.
  auto fail = [&]() {
    size_t close = p.find('}', start + 1);
    end = close == std::string_view::npos ? p.size() : close + 1;
    return false;
  };
  if (i >= p.size() || !IsDigit(p[i])) return fail();
  size_t index = 0;
  while (i < p.size() && IsDigit(p[i])) {
    index = index * 10 + static_cast<size_t>(p[i] - '0');
    // Testing after each digit keeps the value far from overflow, however long the run of digits
    // is.
    if (index >= 1'000'000) return fail();
    ++i;
  }
  while (i < p.size() && p[i] == ' ') ++i;
  int width = 0;
  if (i < p.size() && p[i] == ',') {
    ++i;
    while (i < p.size() && p[i] == ' ') ++i;
    bool left = false;
    if (i < p.size() && p[i] == '-') {
      left = true;
      ++i;
    }
    if (i >= p.size() || !IsDigit(p[i])) return fail();
    while (i < p.size() && IsDigit(p[i])) {
      width = width * 10 + (p[i] - '0');
      if (width >= 1'000'000) return fail();
      ++i;
    }
    if (left) width = -width;
    while (i < p.size() && p[i] == ' ') ++i;
  }
  std::string format;
  if (i < p.size() && p[i] == ':') {
    ++i;
    for (;;) {
      if (i >= p.size()) return fail();
      char c = p[i];
      if (c == '}') {
        // Pairs are taken from the left: "{0:0}}}" reads "}}" as a brace and the last '}' as the
        // end, giving the format "0}".
        if (i + 1 < p.size() && p[i + 1] == '}') {  // "}}" inside a format is a brace
          format.push_back('}');
          i += 2;
          continue;
        }
        break;
      }
      if (c == '{') {
        if (i + 1 < p.size() && p[i + 1] == '{') {
          format.push_back('{');
          i += 2;
          continue;
        }
        return fail();
      }
      format.push_back(c);
      ++i;
    }
  }
  // Catches an item without a format that has stray text before its brace, such as "{0 x}".
  if (i >= p.size() || p[i] != '}') return fail();
  item.index = index;
  item.width = width;
  item.format = std::move(format);
  end = i + 1;
  return true;
}

}  // namespace

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  // No reserve up front: most results (a number, a short label) fit the string's own
  // buffer and need no heap at all.
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '}') {
      out.push_back('}');
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        i += 2;
      } else {
        WarnOnce(pattern, "}");
        ++i;
      }
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    Item item;
    size_t end = 0;
    std::optional<std::string> text;
    // Text stays empty for a malformed item, an index past the arguments or a refused format.
    // ParseItem sets end in each case, so the literal copy below can rely on it.
    if (ParseItem(pattern, i, item, end) && item.index < args.size())
      text = args[item.index].ToText(item.format);
    if (!text) {
      std::string_view literal = pattern.substr(i, end - i);
      WarnOnce(pattern, literal);
      out += literal;
      i = end;
      continue;
    }
    // The width is a minimum: "ab" with 5 gets three spaces before it, with -5 three after it, and
    // longer text is not cut.
    size_t width = static_cast<size_t>(item.width < 0 ? -item.width : item.width);
    if (text->size() < width && item.width > 0) out.append(width - text->size(), ' ');
    out += *text;
    if (text->size() < width && item.width < 0) out.append(width - text->size(), ' ');
    i = end;
  }
  return out;
}

}  // namespace engine
