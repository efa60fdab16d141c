/*
 * Turns key text into the 16 key bytes and decides which key is in force. The build's hex text,
 * the first line of a key file and a caller's string all pass through FromText, the one place
 * where characters are checked. An override shared by the whole process, guarded by a mutex, wins
 * over the built-in key until it is cleared.
 */
#include "game/SaveData/SaveKey.h"

#include <fstream>
#include <mutex>
#include <string>

#include "game/SaveData/SaveDataError.h"

#ifndef HALCY_SAVE_KEY_HEX
#error "HALCY_SAVE_KEY_HEX must be defined by the build (game/SaveData/CMakeLists.txt)"
#endif

namespace {

// The build passes the key text as hex so any printable character survives the compiler's
// command line unescaped.
constexpr std::string_view kBuiltInHex = HALCY_SAVE_KEY_HEX;
// Also keeps the length even, so reading digit i + 1 in BuiltIn stays inside the text.
static_assert(kBuiltInHex.size() == SaveKey::Size * 2, "the save key text must be 16 characters");

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A static inside a function is built on first use, so callers running during static
// initialization still find it constructed.
std::mutex& OverrideMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<SaveKey>& OverrideSlot() {
  static std::optional<SaveKey> key;
  return key;
}

}  // namespace

SaveKey SaveKey::BuiltIn() {
  std::string text;
  for (std::size_t i = 0; i < kBuiltInHex.size(); i += 2) {
    text.push_back(static_cast<char>(HexDigit(kBuiltInHex[i]) * 16 + HexDigit(kBuiltInHex[i + 1])));
  }
  auto key = FromText(text);
  if (!key) throw SaveDataError("the built-in save key text is not 16 printable ASCII characters");
  return *key;
}

std::optional<SaveKey> SaveKey::FromText(std::string_view text) {
  if (text.size() != Size) return std::nullopt;
  Bytes bytes{};
  for (std::size_t i = 0; i < Size; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c > 0x7e) return std::nullopt;
    bytes[i] = c;  // ASCII: its UTF-8 encoding is the byte itself
  }
  return SaveKey(bytes);
}

SaveKey SaveKey::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SaveDataError("cannot read the key file " + path.string());
  std::string line;
  std::getline(in, line);
  // getline removes only the newline; a CR left by a CRLF file would make the text 17 characters
  // long.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  auto key = FromText(line);
  // The message names the file, never its content.
  if (!key)
    throw SaveDataError("the key file " + path.string() + " does not hold 16 printable ASCII characters");
  return *key;
}

SaveKey SaveKey::Current() {
  // Held across both the test and the copy, so SetOverride cannot clear the slot between them.
  std::lock_guard lock(OverrideMutex());
  if (OverrideSlot()) return *OverrideSlot();
  return BuiltIn();
}

void SaveKey::SetOverride(std::optional<SaveKey> key) {
  std::lock_guard lock(OverrideMutex());
  OverrideSlot() = key;
}
