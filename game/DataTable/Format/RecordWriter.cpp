/*
 * Appends MessagePack to the caller's vector, either through the library's packer, with ByteStream
 * as its sink, or by writing the tag and big-endian payload directly. Nothing tracks nesting:
 * after ArrayHeader the caller must write exactly that many values, and after MapHeader that many
 * key and value pairs, or a reader will misinterpret what follows.
 */
#include "game/DataTable/Format/RecordWriter.h"

#include <bit>
#include <msgpack.hpp>

namespace {

// msgpack's packer writes into any stream with write(const char*, size_t).
struct ByteStream {
  // A reference, so the bytes land directly in the writer's buffer and the stream can be a
  // temporary local in each method.
  std::vector<std::uint8_t>& out;
  void write(const char* data, std::size_t size) {
    out.insert(out.end(), reinterpret_cast<const std::uint8_t*>(data),
               reinterpret_cast<const std::uint8_t*>(data) + size);
  }
};

}  // namespace

void RecordWriter::BigEndian(std::uint64_t value, int bytes) {
  // Starts with the highest byte: 1.0f has the bits 0x3f800000, so shifts 24, 16, 8 and 0 give 3f
  // 80 00 00.
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) Byte(static_cast<std::uint8_t>(value >> shift));
}

void RecordWriter::Nil() { Byte(0xc0); }

void RecordWriter::Bool(bool value) { Byte(value ? 0xc3 : 0xc2); }

void RecordWriter::Int(std::int64_t value) {
  ByteStream stream{out_};
  // The packer picks the size from the value, not from the 64-bit type: 5 takes the single byte
  // 05, and 200 takes cc c8.
  msgpack::packer<ByteStream>(stream).pack_int64(value);
}

void RecordWriter::UInt(std::uint64_t value) {
  ByteStream stream{out_};
  msgpack::packer<ByteStream>(stream).pack_uint64(value);
}

// The packer would turn whole floats into integers; the stored formats keep the float forms.
void RecordWriter::Float32(float value) {
  Byte(0xca);
  BigEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void RecordWriter::Float64(double value) {
  Byte(0xcb);
  BigEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void RecordWriter::Str(std::string_view text) {
  ByteStream stream{out_};
  msgpack::packer<ByteStream> packer(stream);
  // The header announces the length in bytes, not characters, and the body must follow at once
  // with the same count.
  packer.pack_str(static_cast<std::uint32_t>(text.size()));
  packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
}

void RecordWriter::ArrayHeader(std::uint32_t length) {
  ByteStream stream{out_};
  msgpack::packer<ByteStream>(stream).pack_array(length);
}

void RecordWriter::MapHeader(std::uint32_t length) {
  ByteStream stream{out_};
  msgpack::packer<ByteStream>(stream).pack_map(length);
}

void RecordWriter::Ext(std::int8_t type, std::span<const std::uint8_t> data) {
  ByteStream stream{out_};
  msgpack::packer<ByteStream> packer(stream);
  // Writes only the length and type; the payload comes from the next call, so the two must stay
  // together.
  packer.pack_ext(data.size(), type);
  packer.pack_ext_body(reinterpret_cast<const char*>(data.data()), static_cast<std::uint32_t>(data.size()));
}
