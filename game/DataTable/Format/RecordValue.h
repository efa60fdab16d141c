#pragma once
// A read-only view of one decoded MessagePack value, the input of every formatter's read.
// It hides the codec library: formatters and record types never see it. A view is valid only
// while the DecodedMessage it came from lives.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

enum class RecordValueKind {
  Nil,
  Boolean,
  PositiveInteger,
  NegativeInteger,
  Float32,
  Float64,
  Str,
  Bin,
  Array,
  Map,
  Ext
};

class RecordValue {
 public:
  explicit RecordValue(const void* object) : object_(object) {}

  RecordValueKind Kind() const;
  bool IsNil() const { return Kind() == RecordValueKind::Nil; }
  bool IsArray() const { return Kind() == RecordValueKind::Array; }
  bool IsMap() const { return Kind() == RecordValueKind::Map; }
  bool IsInteger() const;
  // Text of the kind for error messages ("str", "float 64" ...).
  std::string_view KindName() const;

  // Each accessor checks the kind and throws RecordDecodeError naming what it found.
  bool AsBool() const;
  std::int64_t AsInt64() const;    // any integer form that fits in 64 signed bits
  std::int32_t AsInt32() const;    // any integer form that fits in 32 signed bits
  std::uint64_t AsUInt64() const;  // any non-negative integer form
  double AsDouble() const;         // float 32, float 64 or any integer form
  float AsFloat() const;           // as AsDouble, narrowed
  std::string_view AsStr() const;

  std::size_t ArraySize() const;  // the value must be an array
  RecordValue ArrayAt(std::size_t i) const;
  std::size_t MapSize() const;  // the value must be a map
  RecordValue MapKeyAt(std::size_t i) const;
  RecordValue MapValueAt(std::size_t i) const;
  std::int8_t ExtType() const;  // the value must be an extension
  std::span<const std::uint8_t> ExtData() const;

 private:
  [[noreturn]] void Mismatch(std::string_view expected) const;
  const void* object_;
};
