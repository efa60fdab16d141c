#pragma once
// The 16-byte AES key of the save files: the bytes of a 16-character ASCII key text.
// The shipped text is a build setting (HALCY_SAVE_KEY_TEXT); tests and the save tool may
// replace it at run time. The key has no text form on purpose: it is never logged or printed.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

class SaveKey {
 public:
  static constexpr std::size_t Size = 16;
  using Bytes = std::array<std::uint8_t, Size>;

  // The key text the game ships with.
  static SaveKey BuiltIn();
  // Nothing unless the text is exactly 16 printable ASCII characters.
  static std::optional<SaveKey> FromText(std::string_view text);
  // The first line of a file (a trailing newline or CR is dropped); throws SaveDataError
  // when the file cannot be read or does not hold a valid key text.
  static SaveKey FromFile(const std::filesystem::path& path);

  // The key a newly constructed save manager takes: the override when one is set, else BuiltIn().
  static SaveKey Current();
  static void SetOverride(std::optional<SaveKey> key);

  const Bytes& bytes() const { return bytes_; }
  bool operator==(const SaveKey&) const = default;

 private:
  explicit SaveKey(const Bytes& bytes) : bytes_(bytes) {}
  Bytes bytes_{};
};
