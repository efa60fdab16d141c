#pragma once
// Formatters: how each field kind is written to and read from a record's MessagePack array.
//
// RecordFormatter<T> has
//   static void Write(RecordWriter&, const T&);
//   static void Read(RecordValue, T&);   // reads into a value that holds its defaults
// and exists for: bool, every integer width, float (float 32), double (float 64),
// std::string, std::optional<T> (nil is nullopt; so std::optional<std::string> is a text that
// may be missing), enums (their integer value, any value accepted), std::vector<T>,
// OrderedMap<integer or enum, T>, OrderedSet<T> (an array; a repeated element is dropped), records
// (HALCY_RECORD_FIELDS), std::shared_ptr<record> (nil is nullptr), and, in their own headers, BigDouble and
// engine::DateTime. A type without a formatter fails to compile where it is encoded.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/DataTable/Format/OrderedMap.h"
#include "game/DataTable/Format/OrderedSet.h"
#include "game/DataTable/Format/RecordDecodeError.h"
#include "game/DataTable/Format/RecordFields.h"
#include "game/DataTable/Format/RecordValue.h"
#include "game/DataTable/Format/RecordWriter.h"

template <typename T, typename Enable = void>
struct RecordFormatter;

namespace record_detail {

// Adds where the failure happened ("DataTable_Stat.Min_Value: ...") and rethrows.
[[noreturn]] void RethrowWithContext(std::string_view where);

template <typename T>
void WriteValue(RecordWriter& writer, const T& value) {
  RecordFormatter<T>::Write(writer, value);
}

template <typename T>
void ReadValue(RecordValue value, T& out) {
  RecordFormatter<T>::Read(value, out);
}

template <typename T>
std::uint32_t Length(std::size_t size) {
  if (size > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("container too large to encode");
  return static_cast<std::uint32_t>(size);
}

}  // namespace record_detail

template <>
struct RecordFormatter<bool> {
  static void Write(RecordWriter& w, bool v) { w.Bool(v); }
  static void Read(RecordValue v, bool& out) { out = v.AsBool(); }
};

template <typename T>
struct RecordFormatter<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(RecordWriter& w, T v) {
    if constexpr (std::is_signed_v<T>) {
      w.Int(static_cast<std::int64_t>(v));
    } else {
      w.UInt(static_cast<std::uint64_t>(v));
    }
  }
  static void Read(RecordValue v, T& out) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
      out = v.AsInt32();
    } else if constexpr (std::is_signed_v<T>) {
      const std::int64_t x = v.AsInt64();
      if (x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max()) {
        throw RecordDecodeError("integer " + std::to_string(x) + " overflows a " +
                                std::to_string(sizeof(T) * 8) + "-bit integer");
      }
      out = static_cast<T>(x);
    } else {
      const std::uint64_t x = v.AsUInt64();
      if (x > std::numeric_limits<T>::max()) {
        throw RecordDecodeError("integer " + std::to_string(x) + " overflows a " +
                                std::to_string(sizeof(T) * 8) + "-bit unsigned integer");
      }
      out = static_cast<T>(x);
    }
  }
};

template <>
struct RecordFormatter<float> {
  static void Write(RecordWriter& w, float v) { w.Float32(v); }
  static void Read(RecordValue v, float& out) { out = v.AsFloat(); }
};

template <>
struct RecordFormatter<double> {
  static void Write(RecordWriter& w, double v) { w.Float64(v); }
  static void Read(RecordValue v, double& out) { out = v.AsDouble(); }
};

// A plain string field never writes nil; a nil read into it is the empty text.
template <>
struct RecordFormatter<std::string> {
  static void Write(RecordWriter& w, const std::string& v) { w.Str(v); }
  static void Read(RecordValue v, std::string& out) {
    if (v.IsNil()) {
      out.clear();
    } else {
      out.assign(v.AsStr());
    }
  }
};

template <typename T>
struct RecordFormatter<std::optional<T>> {
  static void Write(RecordWriter& w, const std::optional<T>& v) {
    if (v) {
      record_detail::WriteValue(w, *v);
    } else {
      w.Nil();
    }
  }
  static void Read(RecordValue v, std::optional<T>& out) {
    if (v.IsNil()) {
      out.reset();
      return;
    }
    out.emplace();
    record_detail::ReadValue(v, *out);
  }
};

// Enumerations are their 32-bit value; a value that names no member reads unchanged.
template <typename T>
struct RecordFormatter<T, std::enable_if_t<std::is_enum_v<T>>> {
  using Underlying = std::underlying_type_t<T>;
  static void Write(RecordWriter& w, T v) {
    RecordFormatter<Underlying>::Write(w, static_cast<Underlying>(v));
  }
  static void Read(RecordValue v, T& out) {
    Underlying raw{};
    RecordFormatter<Underlying>::Read(v, raw);
    out = static_cast<T>(raw);
  }
};

// A list is an array; nil reads as an empty list.
template <typename T>
struct RecordFormatter<std::vector<T>> {
  static void Write(RecordWriter& w, const std::vector<T>& v) {
    w.ArrayHeader(record_detail::Length<T>(v.size()));
    for (const auto& element : v) record_detail::WriteValue(w, element);
  }
  static void Read(RecordValue v, std::vector<T>& out) {
    out.clear();
    if (v.IsNil()) return;
    const std::size_t n = v.ArraySize();
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      try {
        record_detail::ReadValue(v.ArrayAt(i), out[i]);
      } catch (...) {
        record_detail::RethrowWithContext("element " + std::to_string(i));
      }
    }
  }
};

// A dictionary is a map in insertion order; nil reads as empty; a repeated key is damage.
template <typename K, typename V>
struct RecordFormatter<OrderedMap<K, V>> {
  static_assert(std::is_integral_v<K> || std::is_enum_v<K>, "dictionary keys are integers");
  static void Write(RecordWriter& w, const OrderedMap<K, V>& v) {
    w.MapHeader(record_detail::Length<V>(v.size()));
    for (const auto& [key, value] : v) {
      record_detail::WriteValue(w, key);
      record_detail::WriteValue(w, value);
    }
  }
  static void Read(RecordValue v, OrderedMap<K, V>& out) {
    out.clear();
    if (v.IsNil()) return;
    const std::size_t n = v.MapSize();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      K key{};
      try {
        record_detail::ReadValue(v.MapKeyAt(i), key);
      } catch (...) {
        record_detail::RethrowWithContext("key " + std::to_string(i));
      }
      auto [it, added] = out.try_emplace(key);
      if (!added) {
        throw RecordDecodeError("map repeats the key " + std::to_string(static_cast<long long>(key)));
      }
      try {
        record_detail::ReadValue(v.MapValueAt(i), it->second);
      } catch (...) {
        record_detail::RethrowWithContext("value of key " + std::to_string(static_cast<long long>(key)));
      }
    }
  }
};

// A set is an array; nil reads as empty; a repeated element is dropped.
template <typename T>
struct RecordFormatter<OrderedSet<T>> {
  static void Write(RecordWriter& w, const OrderedSet<T>& v) {
    w.ArrayHeader(record_detail::Length<T>(v.size()));
    for (const auto& element : v) record_detail::WriteValue(w, element);
  }
  static void Read(RecordValue v, OrderedSet<T>& out) {
    out.clear();
    if (v.IsNil()) return;
    const std::size_t n = v.ArraySize();
    for (std::size_t i = 0; i < n; ++i) {
      T element{};
      try {
        record_detail::ReadValue(v.ArrayAt(i), element);
      } catch (...) {
        record_detail::RethrowWithContext("element " + std::to_string(i));
      }
      out.insert(element);
    }
  }
};

// A record is an array of its fields in declaration order. Reading takes any length: surplus
// elements are skipped whole, fields past the end keep their defaults. Nil leaves the defaults.
// The bodies stand outside the class so they are not inline: a header that declares a record's
// formatter `extern template` keeps every user from compiling it again.
template <RecordType T>
struct RecordFormatter<T> {
  static void Write(RecordWriter& w, const T& v);
  static void Read(RecordValue v, T& out);
};

template <RecordType T>
void RecordFormatter<T>::Write(RecordWriter& w, const T& v) {
  w.ArrayHeader(static_cast<std::uint32_t>(RecordFieldCount<T>));
  ForEachRecordField<T>([&](const auto& field) { record_detail::WriteValue(w, v.*(field.member)); });
}

template <RecordType T>
void RecordFormatter<T>::Read(RecordValue v, T& out) {
  if (v.IsNil()) return;
  const std::size_t n = v.ArraySize();
  std::size_t i = 0;
  ForEachRecordField<T>([&](const auto& field) {
    if (i < n) {
      try {
        record_detail::ReadValue(v.ArrayAt(i), out.*(field.member));
      } catch (...) {
        record_detail::RethrowWithContext(std::string(T::RecordName()) + "." + std::string(field.name));
      }
    }
    ++i;
  });
}

// A record reference that may be missing: nil is nullptr.
template <RecordType T>
struct RecordFormatter<std::shared_ptr<T>> {
  using Mutable = std::remove_const_t<T>;
  static void Write(RecordWriter& w, const std::shared_ptr<T>& v) {
    if (v) {
      RecordFormatter<Mutable>::Write(w, *v);
    } else {
      w.Nil();
    }
  }
  static void Read(RecordValue v, std::shared_ptr<T>& out) {
    if (v.IsNil()) {
      out.reset();
      return;
    }
    auto record = std::make_shared<Mutable>();
    RecordFormatter<Mutable>::Read(v, *record);
    out = std::move(record);
  }
};
