#pragma once
// The save files' cipher: AES-128-CBC with PKCS#7 padding under the save key, behind a fresh
// random 16-byte IV per encryption. A file is IV + ciphertext, with no header and no tag, so
// damage or a wrong key shows only as a length, padding or decoding failure.
#include <cstdint>
#include <span>
#include <vector>

#include "game/SaveData/SaveKey.h"

class SaveCipher {
 public:
  static constexpr std::size_t IvSize = 16;
  static constexpr std::size_t BlockSize = 16;

  explicit SaveCipher(const SaveKey& key) : key_(key) {}

  // IV followed by the ciphertext: 16 + 16 * (n / 16 + 1) bytes for n plaintext bytes.
  std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plaintext) const;
  // The plaintext of a file's bytes; throws SaveDataError on a bad length or padding.
  std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> file) const;

  static std::size_t EncryptedSize(std::size_t plaintextSize) {
    return IvSize + BlockSize * (plaintextSize / BlockSize + 1);
  }

 private:
  SaveKey key_;
};
