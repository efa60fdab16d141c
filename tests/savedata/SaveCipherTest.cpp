/*
 * Checks the cipher for save files and the keys it takes. Encrypt puts a fresh IV before the
 * padded blocks, and Decrypt either returns the plaintext or throws SaveDataError. Keys come from
 * sixteen-character texts; the current one is shared static state, so a test that overrides it has
 * to clear it again.
 */
#include "game/SaveData/SaveCipher.h"

#include <gtest/gtest.h>

#include "game/SaveData/SaveDataError.h"

namespace {

// Seven is odd, so the values repeat only after 256 bytes and swapped or repeated blocks would
// show.
std::vector<std::uint8_t> Bytes(std::size_t n) {
  std::vector<std::uint8_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return v;
}

// Dereferences the result unchecked, so the text must be one that FromText accepts.
SaveKey Key(const char* text) { return *SaveKey::FromText(text); }

TEST(SaveCipher, SizesFollowTheBlockLayoutAndRoundTrip) {
  const SaveCipher cipher(Key("0123456789abcdef"));
  // n plaintext bytes take 16 (IV) + 16 * (n / 16 + 1): a whole padding block at multiples of 16.
  for (auto [n, size] : std::vector<std::pair<std::size_t, std::size_t>>{
           {0, 32}, {1, 32}, {15, 32}, {16, 48}, {17, 48}, {100, 128}}) {
    const auto plain = Bytes(n);
    const auto file = cipher.Encrypt(plain);
    EXPECT_EQ(file.size(), size) << n;
    EXPECT_EQ(cipher.Decrypt(file), plain) << n;
  }
}

TEST(SaveCipher, EveryEncryptionHasAFreshIv) {
  const SaveCipher cipher(Key("0123456789abcdef"));
  const auto a = cipher.Encrypt(Bytes(9));
  const auto b = cipher.Encrypt(Bytes(9));
  ASSERT_EQ(a.size(), b.size());
  // Key and plaintext are the same, so only the sixteen IV bytes at the front can make the files
  // differ.
  EXPECT_NE(std::vector(a.begin(), a.begin() + 16), std::vector(b.begin(), b.begin() + 16));
  EXPECT_NE(a, b);
}

TEST(SaveCipher, BadLengthsWrongKeyAndDamageFail) {
  const SaveCipher cipher(Key("0123456789abcdef"));
  const auto file = cipher.Encrypt(Bytes(40));
  // The whole file is 64 bytes. These cuts leave no full IV (0, 15), an IV without data (16), or a
  // broken block (31, 33).
  for (std::size_t cut : {0u, 15u, 16u, 31u, 33u}) {
    std::vector<std::uint8_t> shorter(file.begin(), file.begin() + static_cast<long>(cut));
    EXPECT_THROW(cipher.Decrypt(shorter), SaveDataError) << cut;
  }
  // A wrong key or a flipped last block shows as bad padding (with overwhelming likelihood;
  // the padding check is the only integrity check the format has).
  int failures = 0;
  // Each round has a new IV and so a different garbled end. One may form valid padding by chance,
  // hence 7 of 8.
  for (int i = 0; i < 8; ++i) {
    const auto other = SaveCipher(Key("fedcba9876543210")).Encrypt(Bytes(40));
    try {
      cipher.Decrypt(other);
    } catch (const SaveDataError&) {
      ++failures;
    }
  }
  EXPECT_GE(failures, 7);
}

TEST(SaveKey, TextMustBeSixteenPrintableAsciiCharacters) {
  EXPECT_TRUE(SaveKey::FromText("0123456789abcdef"));
  EXPECT_TRUE(SaveKey::FromText("with spaces  ~!?"));
  EXPECT_FALSE(SaveKey::FromText("short"));
  EXPECT_FALSE(SaveKey::FromText("0123456789abcdefg"));
  EXPECT_FALSE(SaveKey::FromText("0123456789abcde\n"));
  // The last character takes two bytes in UTF-8, so the length is sixteen and only the ASCII rule
  // refuses it.
  EXPECT_FALSE(SaveKey::FromText("0123456789abcd\xc3\xa9"));
  // The characters themselves are the key bytes; they are not read as hex digits.
  EXPECT_EQ(SaveKey::FromText("0123456789abcdef")->bytes()[10], 'a');
}

TEST(SaveKey, OverrideReplacesTheBuiltInKeyUntilCleared) {
  const SaveKey builtIn = SaveKey::BuiltIn();
  EXPECT_EQ(SaveKey::Current(), builtIn);
  SaveKey::SetOverride(Key("0123456789abcdef"));
  EXPECT_EQ(SaveKey::Current(), Key("0123456789abcdef"));
  SaveKey::SetOverride(std::nullopt);
  EXPECT_EQ(SaveKey::Current(), builtIn);
}

}  // namespace
