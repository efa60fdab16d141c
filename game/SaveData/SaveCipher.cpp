/*
 * Encrypts and decrypts whole save records in memory through OpenSSL's EVP interface. Both
 * directions run init, update and final on a context of their own, sum the byte counts the last
 * two report and cut the buffer to that total. A failed step leaves as a SaveDataError, and the
 * context is freed on that path too.
 */
#include "game/SaveData/SaveCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <string>

#include "game/SaveData/SaveDataError.h"

namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context NewContext() {
  Context ctx(EVP_CIPHER_CTX_new());
  if (!ctx) throw SaveDataError("cannot create the cipher context");
  return ctx;
}

// The limit stays one block below INT_MAX so that the padded length still fits EVP's int counts.
int ChunkLength(std::size_t size) {
  // EVP takes int lengths; save records are far below that, but never truncate silently.
  if (size > static_cast<std::size_t>(INT_MAX - SaveCipher::BlockSize)) {
    throw SaveDataError("save data too large to encrypt");
  }
  return static_cast<int>(size);
}

}  // namespace

std::vector<std::uint8_t> SaveCipher::Encrypt(std::span<const std::uint8_t> plaintext) const {
  std::vector<std::uint8_t> out(EncryptedSize(plaintext.size()));
  // The IV goes straight into the head of the output, where the init below reads it.
  if (RAND_bytes(out.data(), static_cast<int>(IvSize)) != 1) {
    throw SaveDataError("cannot generate a random IV");
  }
  Context ctx = NewContext();
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key_.bytes().data(), out.data()) != 1) {
    throw SaveDataError("cannot initialise the cipher");
  }
  int written = 0;
  int total = 0;
  if (EVP_EncryptUpdate(ctx.get(), out.data() + IvSize, &written, plaintext.data(),
                        ChunkLength(plaintext.size())) != 1) {
    throw SaveDataError("encryption failed");
  }
  total += written;
  // Final writes the padded last block: 20 bytes give 16 from update and 16 here, 48 with the IV.
  if (EVP_EncryptFinal_ex(ctx.get(), out.data() + IvSize + total, &written) != 1) {
    throw SaveDataError("encryption failed");
  }
  total += written;
  out.resize(IvSize + static_cast<std::size_t>(total));
  return out;
}

std::vector<std::uint8_t> SaveCipher::Decrypt(std::span<const std::uint8_t> file) const {
  // Padding adds at least one byte, so even an empty record fills a block and the shortest valid
  // file is 32 bytes.
  if (file.size() < IvSize + BlockSize || (file.size() - IvSize) % BlockSize != 0) {
    throw SaveDataError("invalid encrypted file length " + std::to_string(file.size()));
  }
  const auto ciphertext = file.subspan(IvSize);
  Context ctx = NewContext();
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key_.bytes().data(), file.data()) != 1) {
    throw SaveDataError("cannot initialise the cipher");
  }
  std::vector<std::uint8_t> out(ciphertext.size() + BlockSize);
  int written = 0;
  int total = 0;
  if (EVP_DecryptUpdate(ctx.get(), out.data(), &written, ciphertext.data(), ChunkLength(ciphertext.size())) !=
      1) {
    throw SaveDataError("decryption failed");
  }
  total += written;
  // Update holds back the last block until its padding can be checked here: a 48-byte file may
  // yield 16 bytes above and 4 now.
  if (EVP_DecryptFinal_ex(ctx.get(), out.data() + total, &written) != 1) {
    throw SaveDataError("padding is invalid (damaged file or wrong key)");
  }
  total += written;
  out.resize(static_cast<std::size_t>(total));
  return out;
}
