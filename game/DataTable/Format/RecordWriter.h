#pragma once
// Appends MessagePack values to a byte buffer in exactly the forms the stored files use:
// integers in their shortest form, float 32 always as 0xca and float 64 always as 0xcb (even
// when the value is whole), texts with the shortest str header.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class RecordWriter {
 public:
  explicit RecordWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void Nil();
  void Bool(bool value);
  void Int(std::int64_t value);    // shortest signed form (positive values take the uint forms)
  void UInt(std::uint64_t value);  // shortest unsigned form
  void Float32(float value);
  void Float64(double value);
  void Str(std::string_view text);
  void ArrayHeader(std::uint32_t length);
  void MapHeader(std::uint32_t length);
  void Ext(std::int8_t type, std::span<const std::uint8_t> data);  // fixext forms where they fit

 private:
  void Byte(std::uint8_t b) { out_.push_back(b); }
  void BigEndian(std::uint64_t value, int bytes);
  std::vector<std::uint8_t>& out_;
};
