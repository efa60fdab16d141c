/*
 * Turns a written address into the canonical key that assets are looked up by, or refuses it with
 * a reason. One routine does the parsing, rewriting and refusing. Normalize takes its key and
 * RefusalReason its text, so the two can't disagree about what is refused. RelativeToContent and
 * LastSegment expect a key that is already normalised, since they look only for '/' and match the
 * root prefix exactly.
 */
#include "engine/core/AssetAddress.h"

#include <array>
#include <cctype>
#include <vector>

namespace engine {
namespace {

// Entries must be lower case, because EndsWithNoCase folds only the address. The first match ends
// the search in Check, so one extension at most is dropped: "a.png.bytes" becomes "a.png".
constexpr std::array<std::string_view, 14> kKnownExtensions = {
    ".prefab", ".unity", ".asset", ".bytes", ".svg", ".png",  ".wav",
    ".ogg",    ".mixer", ".mat",   ".json",  ".txt", ".anim", ".controller"};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
  return true;
}

// Empty string: accepted; otherwise the reason.
std::string Check(std::string_view address, std::string* out, bool dropExtension = true) {
  std::string_view s = Trim(address);
  if (s.empty()) return "the address is empty";
  std::string text(s);
  for (char& c : text)
    if (c == '\\') c = '/';
  // Tested after the '\' rewrite, so "\x" is caught as well as "/x"; "C:/x" is caught by the colon
  // in second place.
  if (text.front() == '/' || (text.size() > 1 && text[1] == ':'))
    return "absolute paths are not content addresses";
  std::vector<std::string> segments;
  std::size_t start = 0;
  // The bound includes text.size(), so "a/" yields a last, empty segment that is skipped; without
  // a further slash, start ends one past the size and the loop stops.
  while (start <= text.size()) {
    std::size_t slash = text.find('/', start);
    if (slash == std::string::npos) slash = text.size();
    std::string seg = text.substr(start, slash - start);
    if (seg == "..") return "'..' would leave the content root";
    if (!seg.empty() && seg != ".") segments.push_back(std::move(seg));
    start = slash + 1;
  }
  if (segments.empty()) return "the address is empty";
  std::string& last = segments.back();
  for (std::string_view ext : kKnownExtensions) {
    if (!dropExtension) break;
    // The strict size test keeps a segment that is nothing but an extension: ".png" stays ".png"
    // instead of becoming empty.
    if (EndsWithNoCase(last, ext) && last.size() > ext.size()) {
      last.resize(last.size() - ext.size());
      break;
    }
  }
  if (out) {
    out->clear();
    for (std::size_t i = 0; i < segments.size(); ++i) {
      if (i) out->push_back('/');
      *out += segments[i];
    }
  }
  return "";
}

}  // namespace

std::optional<std::string> AssetAddress::Normalize(std::string_view address, bool dropExtension) {
  std::string out;
  if (!Check(address, &out, dropExtension).empty()) return std::nullopt;
  return out;
}

std::string AssetAddress::RefusalReason(std::string_view address) { return Check(address, nullptr); }

std::string AssetAddress::RelativeToContent(const std::string& normalized) {
  std::string_view root = kContentRoot;
  if (normalized.compare(0, root.size(), root) == 0) return normalized.substr(root.size());
  return normalized;
}

std::string AssetAddress::LastSegment(const std::string& normalized) {
  auto slash = normalized.rfind('/');
  return slash == std::string::npos ? normalized : normalized.substr(slash + 1);
}

}  // namespace engine
