/*
 * Reads a decoded msgpack::object through an untyped pointer. Scalar and size accessors test the
 * type tag before they touch the matching union member, and on the wrong tag go to Mismatch, which
 * throws. Arrays and maps are walked by asking for the size first and then taking entries by
 * index, each returned as a new view into the same decoded tree. No payload is copied, so texts
 * and extension bytes share the lifetime of that tree.
 */
#include "game/DataTable/Format/RecordValue.h"

#include <fmt/format.h>

#include <limits>
#include <msgpack.hpp>

#include "game/DataTable/Format/RecordDecodeError.h"

namespace {

// The cast is unchecked: a RecordValue must be built from the address of a msgpack::object.
const msgpack::object& Obj(const void* p) { return *static_cast<const msgpack::object*>(p); }

}  // namespace

RecordValueKind RecordValue::Kind() const {
  switch (Obj(object_).type) {
    case msgpack::type::NIL: return RecordValueKind::Nil;
    case msgpack::type::BOOLEAN: return RecordValueKind::Boolean;
    case msgpack::type::POSITIVE_INTEGER: return RecordValueKind::PositiveInteger;
    case msgpack::type::NEGATIVE_INTEGER: return RecordValueKind::NegativeInteger;
    case msgpack::type::FLOAT32: return RecordValueKind::Float32;
    case msgpack::type::FLOAT64: return RecordValueKind::Float64;
    case msgpack::type::STR: return RecordValueKind::Str;
    case msgpack::type::BIN: return RecordValueKind::Bin;
    case msgpack::type::ARRAY: return RecordValueKind::Array;
    case msgpack::type::MAP: return RecordValueKind::Map;
    case msgpack::type::EXT: return RecordValueKind::Ext;
  }
  // Reached only if the tag is none of the values listed above.
  return RecordValueKind::Nil;
}

bool RecordValue::IsInteger() const {
  const auto type = Obj(object_).type;
  return type == msgpack::type::POSITIVE_INTEGER || type == msgpack::type::NEGATIVE_INTEGER;
}

std::string_view RecordValue::KindName() const {
  switch (Kind()) {
    case RecordValueKind::Nil: return "nil";
    case RecordValueKind::Boolean: return "boolean";
    case RecordValueKind::PositiveInteger:
    case RecordValueKind::NegativeInteger: return "integer";
    case RecordValueKind::Float32: return "float 32";
    case RecordValueKind::Float64: return "float 64";
    case RecordValueKind::Str: return "str";
    case RecordValueKind::Bin: return "bin";
    case RecordValueKind::Array: return "array";
    case RecordValueKind::Map: return "map";
    case RecordValueKind::Ext: return "ext";
  }
  return "?";
}

// Never returns, which is why accessors with a result can end in this call without a return
// statement.
void RecordValue::Mismatch(std::string_view expected) const {
  throw RecordDecodeError(fmt::format("expected {}, found {}", expected, KindName()));
}

bool RecordValue::AsBool() const {
  const auto& o = Obj(object_);
  if (o.type != msgpack::type::BOOLEAN) Mismatch("boolean");
  return o.via.boolean;
}

std::int64_t RecordValue::AsInt64() const {
  const auto& o = Obj(object_);
  // MessagePack's negative tag is used only for values below zero, and these fit in 64 signed
  // bits, so no range check is needed on this branch.
  if (o.type == msgpack::type::NEGATIVE_INTEGER) return o.via.i64;
  if (o.type == msgpack::type::POSITIVE_INTEGER) {
    // Non-negative integers are held unsigned and can reach 2^64-1. 9223372036854775807 passes,
    // and one more throws instead of turning negative.
    if (o.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      throw RecordDecodeError(fmt::format("integer {} overflows a 64-bit integer", o.via.u64));
    }
    return static_cast<std::int64_t>(o.via.u64);
  }
  Mismatch("integer");
}

std::int32_t RecordValue::AsInt32() const {
  const auto& o = Obj(object_);
  if (o.type == msgpack::type::POSITIVE_INTEGER) {
    // The comparison is made in 64 bits before narrowing: 2147483647 passes and 2147483648 throws.
    if (o.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      throw RecordDecodeError(fmt::format("integer {} overflows a 32-bit integer", o.via.u64));
    }
    return static_cast<std::int32_t>(o.via.u64);
  }
  if (o.type == msgpack::type::NEGATIVE_INTEGER) {
    // The lower end reaches one further than the upper: -2147483648 passes and -2147483649 throws.
    if (o.via.i64 < std::numeric_limits<std::int32_t>::min()) {
      throw RecordDecodeError(fmt::format("integer {} overflows a 32-bit integer", o.via.i64));
    }
    return static_cast<std::int32_t>(o.via.i64);
  }
  Mismatch("integer");
}

std::uint64_t RecordValue::AsUInt64() const {
  const auto& o = Obj(object_);
  if (o.type == msgpack::type::POSITIVE_INTEGER) return o.via.u64;
  // Tested apart from Mismatch so that the error gives the offending number; the kind is right and
  // only the sign is not.
  if (o.type == msgpack::type::NEGATIVE_INTEGER) {
    throw RecordDecodeError(fmt::format("integer {} overflows an unsigned integer", o.via.i64));
  }
  Mismatch("integer");
}

double RecordValue::AsDouble() const {
  const auto& o = Obj(object_);
  switch (o.type) {
    case msgpack::type::FLOAT32:
    // The library widens a float 32 to double when it decodes, so both tags are read from f64.
    case msgpack::type::FLOAT64: return o.via.f64;
    // Integers above 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    case msgpack::type::POSITIVE_INTEGER: return static_cast<double>(o.via.u64);
    case msgpack::type::NEGATIVE_INTEGER: return static_cast<double>(o.via.i64);
    default: Mismatch("float");
  }
}

// Integers are accepted too, and are exact only up to 2^24: 16777217 comes back as 16777216.
float RecordValue::AsFloat() const { return static_cast<float>(AsDouble()); }

std::string_view RecordValue::AsStr() const {
  const auto& o = Obj(object_);
  if (o.type != msgpack::type::STR) Mismatch("str");
  // The view carries its length and has no terminating zero, so don't pass its data() to functions
  // that expect a C string.
  return {o.via.str.ptr, o.via.str.size};
}

std::size_t RecordValue::ArraySize() const {
  const auto& o = Obj(object_);
  if (o.type != msgpack::type::ARRAY) Mismatch("array");
  return o.via.array.size;
}

// Checks neither the kind nor the index. Call ArraySize first, which verifies the kind, and keep i
// below its result.
RecordValue RecordValue::ArrayAt(std::size_t i) const { return RecordValue(&Obj(object_).via.array.ptr[i]); }

std::size_t RecordValue::MapSize() const {
  const auto& o = Obj(object_);
  if (o.type != msgpack::type::MAP) Mismatch("map");
  return o.via.map.size;
}

// Entries are reached by position, not looked up by key. The same i gives the key here and its
// value in MapValueAt, and it must be below MapSize, which also does the kind check missing here.
RecordValue RecordValue::MapKeyAt(std::size_t i) const {
  return RecordValue(&Obj(object_).via.map.ptr[i].key);
}

RecordValue RecordValue::MapValueAt(std::size_t i) const {
  return RecordValue(&Obj(object_).via.map.ptr[i].val);
}

std::int8_t RecordValue::ExtType() const {
  const auto& o = Obj(object_);
  if (o.type != msgpack::type::EXT) Mismatch("ext");
  // The type is stored in front of the payload; data() in ExtData starts after it, and size does
  // not count it.
  return o.via.ext.type();
}

std::span<const std::uint8_t> RecordValue::ExtData() const {
  const auto& o = Obj(object_);
  if (o.type != msgpack::type::EXT) Mismatch("ext");
  return {reinterpret_cast<const std::uint8_t*>(o.via.ext.data()), o.via.ext.size};
}
