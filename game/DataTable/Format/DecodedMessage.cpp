#include "game/DataTable/Format/DecodedMessage.h"

#include <fmt/format.h>

#include <algorithm>
#include <msgpack.hpp>

#include "game/DataTable/Format/RecordDecodeError.h"

namespace {

// Texts and extension data stay in the caller's bytes instead of being copied.
bool ReferenceInput(msgpack::type::object_type, std::size_t, void*) { return true; }

}  // namespace

struct DecodedMessage::Parsed {
  msgpack::object_handle handle;
  std::size_t consumed = 0;
};

DecodedMessage::DecodedMessage(std::span<const std::uint8_t> bytes, const DecodeLimits& limits)
    : parsed_(std::make_unique<Parsed>()) {
  // Every element takes at least one byte and every pair two, so no honest header claims more
  // than the input holds; capping by the input size bounds the parser's allocation further.
  const std::size_t size = bytes.size();
  const msgpack::unpack_limit limit(
      std::min(limits.maxArrayLength, size), std::min(limits.maxMapLength, size / 2),
      std::min(limits.maxStringBytes, size), std::min(limits.maxBinaryBytes, size),
      std::min(limits.maxExtBytes, size), limits.maxDepth);
  std::size_t offset = 0;
  try {
    parsed_->handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), size, offset,
                                      ReferenceInput, nullptr, limit);
  } catch (const msgpack::insufficient_bytes&) {
    throw RecordDecodeError(fmt::format("truncated data: the value ends after {} bytes", size));
  } catch (const msgpack::size_overflow& e) {
    throw RecordDecodeError(fmt::format("data beyond the decode limits: {}", e.what()));
  } catch (const msgpack::parse_error& e) {
    throw RecordDecodeError(fmt::format("malformed data: {}", e.what()));
  } catch (const msgpack::unpack_error& e) {
    throw RecordDecodeError(fmt::format("malformed data: {}", e.what()));
  }
  parsed_->consumed = offset;
}

DecodedMessage::~DecodedMessage() = default;
DecodedMessage::DecodedMessage(DecodedMessage&&) noexcept = default;
DecodedMessage& DecodedMessage::operator=(DecodedMessage&&) noexcept = default;

RecordValue DecodedMessage::Root() const { return RecordValue(&parsed_->handle.get()); }

std::size_t DecodedMessage::ConsumedBytes() const { return parsed_->consumed; }
