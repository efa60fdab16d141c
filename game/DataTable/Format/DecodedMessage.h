#pragma once
// The first MessagePack value of a byte span, parsed within DecodeLimits. Texts refer into
// the input bytes, which must outlive the message. Bytes after the first value are not read.
#include <cstdint>
#include <memory>
#include <span>

#include "game/DataTable/Format/DecodeLimits.h"
#include "game/DataTable/Format/RecordValue.h"

class DecodedMessage {
 public:
  // Throws RecordDecodeError when the bytes are truncated, malformed or beyond the limits.
  explicit DecodedMessage(std::span<const std::uint8_t> bytes, const DecodeLimits& limits = {});
  ~DecodedMessage();
  DecodedMessage(DecodedMessage&&) noexcept;
  DecodedMessage& operator=(DecodedMessage&&) noexcept;

  RecordValue Root() const;
  // How many bytes the first value took; anything after it was not read.
  std::size_t ConsumedBytes() const;

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};
