// Damaged save files must fail cleanly: no crash, no hang, no unbounded allocation.
// The first byte picks the record (and whether the rest is a whole encrypted file or the
// plaintext behind one); a failure to decode is the expected outcome for most inputs.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "engine/platform/Log.h"
#include "game/SaveData/SaveCipher.h"
#include "game/SaveData/SaveDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  if (size == 0) return 0;
  static SaveDataManager manager(*SaveKey::FromText("fuzz-key-0123456"));
  static const SaveCipher cipher(*SaveKey::FromText("fuzz-key-0123456"));
  const auto id = static_cast<SaveRecordId>(data[0] % SaveRecordCount);
  std::span<const std::uint8_t> rest(data + 1, size - 1);
  try {
    if (data[0] & 0x80) {
      const auto plain = cipher.Decrypt(rest);
      manager.DecodeRecordBytes(id, plain);
    } else {
      manager.DecodeRecordBytes(id, rest);
    }
    // What decoded must encode again (the next save of the record).
    (void)manager.EncodeRecordBytes(id);
  } catch (const std::exception&) {
  }
  return 0;
}
