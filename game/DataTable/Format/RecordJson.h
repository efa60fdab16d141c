/*
 * Converts records to and from JSON through JsonFormatter specialisations, which the compiler
 * picks by C++ type. RecordFromJson and RecordToJson enter at the outermost type, and the
 * formatters for records, lists, sets, maps and optionals call FromJson or ToJson for their parts,
 * so the recursion follows the nesting of the types. A read fills an object the caller supplies. A
 * failure deep inside climbs as an exception and gains a prefix at each list, map or record it
 * leaves, as in "column 'a': element 2: expected an integer, found a text". A read that throws can
 * leave its output partly filled.
 */
#pragma once
// Records as JSON: the table sources (content/tables/*.json) and the tools' dumps.
//
// A record is an object keyed by its field names; a missing key keeps the field's default
// and an unknown key is an error. Integers and floats are numbers, texts strings or null,
// enums their integer value, BigDouble a number or [mantissa, exponent] for values beyond
// double range, lists and sets arrays, dictionaries objects whose keys are the integer keys written
// as strings (kept in insertion order), date-times ISO texts ("...Z" for UTC).
//
// Errors are JsonRecordError; the text names the column (and key or element) that failed.
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "game/DataTable/Format/Json.h"
#include "game/DataTable/Format/OrderedMap.h"
#include "game/DataTable/Format/OrderedSet.h"
#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

class JsonRecordError : public std::runtime_error {
 public:
  explicit JsonRecordError(const std::string& what) : std::runtime_error(what) {}
};

// The primary template has no body, so using a type that has no specialisation fails at compile
// time. Enable is there for the specialisations that select a whole family of types, such as
// integers or enums.
template <typename T, typename Enable = void>
struct JsonFormatter;

namespace record_detail {

[[noreturn]] void RethrowJsonWithContext(const std::string& where);
std::string JsonKindName(const Json& j);
// A float as the shortest decimal that reads back as the same float (0.1f dumps as 0.1).
double ShortestFloat(float value);

template <typename T>
void FromJson(const Json& j, T& out) {
  JsonFormatter<T>::From(j, out);
}

template <typename T>
Json ToJson(const T& value) {
  return JsonFormatter<T>::To(value);
}

}  // namespace record_detail

template <>
struct JsonFormatter<bool> {
  static void From(const Json& j, bool& out) {
    // The integers 0 and 1 are refused; there is no conversion from numbers.
    if (!j.is_boolean())
      throw JsonRecordError("expected true or false, found " + record_detail::JsonKindName(j));
    out = j.get<bool>();
  }
  static Json To(bool v) { return v; }
};

template <typename T>
struct JsonFormatter<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void From(const Json& j, T& out) {
    // This test must come first: is_number_integer is also true for unsigned values, and one above
    // the signed 64-bit maximum would be misread as negative there. Reading 300 into an 8-bit
    // unsigned field ends here, since 300 > 255.
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        throw JsonRecordError(fmt::format("integer {} out of range", v));
      }
      out = static_cast<T>(v);
    } else if (j.is_number_integer()) {
      // The parser gives this form to negative numbers, but a Json built in code from a signed
      // variable also has it when it is positive, so both ends of the range are checked.
      const auto v = j.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        // The sign has to be refused before the cast below: -1 becomes 2^64-1, which equals the
        // maximum of a 64-bit unsigned field and would pass the next test.
        if (v < 0) throw JsonRecordError(fmt::format("integer {} out of range", v));
        if (static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) {
          throw JsonRecordError(fmt::format("integer {} out of range", v));
        }
      } else {
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
          throw JsonRecordError(fmt::format("integer {} out of range", v));
        }
      }
      out = static_cast<T>(v);
    } else {
      // A number written as 3.0 also lands here, because the parser stores it as a float even
      // though it is whole.
      throw JsonRecordError("expected an integer, found " + record_detail::JsonKindName(j));
    }
  }
  static Json To(T v) { return v; }
};

template <>
struct JsonFormatter<float> {
  static void From(const Json& j, float& out) {
    if (!j.is_number()) throw JsonRecordError("expected a number, found " + record_detail::JsonKindName(j));
    out = static_cast<float>(j.get<double>());
  }
  static Json To(float v) {
    // JSON has no form for NaN or infinity, so null is written in their place.
    if (!std::isfinite(v)) return nullptr;
    // Widening directly would dump 0.1f as 0.10000000149011612.
    return record_detail::ShortestFloat(v);
  }
};

template <>
struct JsonFormatter<double> {
  static void From(const Json& j, double& out) {
    if (!j.is_number()) throw JsonRecordError("expected a number, found " + record_detail::JsonKindName(j));
    out = j.get<double>();
  }
  static Json To(double v) {
    if (!std::isfinite(v)) return nullptr;
    return v;
  }
};

template <>
struct JsonFormatter<std::string> {
  static void From(const Json& j, std::string& out) {
    // Null and "" both read as an empty text. A field that must tell them apart needs
    // std::optional, whose formatter handles null before this one sees it.
    if (j.is_null()) {
      out.clear();
    } else if (j.is_string()) {
      out = j.get<std::string>();
    } else {
      throw JsonRecordError("expected a text, found " + record_detail::JsonKindName(j));
    }
  }
  static Json To(const std::string& v) { return v; }
};

template <typename T>
struct JsonFormatter<std::optional<T>> {
  static void From(const Json& j, std::optional<T>& out) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    // The value has to exist before it can be filled in place, so T must be default-constructible.
    // If the read below throws, the optional stays engaged.
    out.emplace();
    record_detail::FromJson(j, *out);
  }
  static Json To(const std::optional<T>& v) { return v ? record_detail::ToJson(*v) : Json(nullptr); }
};

// Reads and writes through the formatter of the underlying type, which supplies the range check.
// No check is made that the integer matches a named enumerator.
template <typename T>
struct JsonFormatter<T, std::enable_if_t<std::is_enum_v<T>>> {
  using Underlying = std::underlying_type_t<T>;
  static void From(const Json& j, T& out) {
    Underlying raw{};
    JsonFormatter<Underlying>::From(j, raw);
    out = static_cast<T>(raw);
  }
  static Json To(T v) { return static_cast<Underlying>(v); }
};

template <>
struct JsonFormatter<BigDouble> {
  static void From(const Json& j, BigDouble& out) {
    if (j.is_number()) {
      out = BigDouble(j.get<double>());
      return;
    }
    // The pair must have exactly two elements and a whole exponent: [1.5, 400] is taken, while
    // [1.5, 400.0] and [1.5] fall through to the error.
    if (j.is_array() && j.size() == 2 && j[0].is_number() &&
        (j[1].is_number_integer() || j[1].is_number_unsigned())) {
      std::int64_t exponent = 0;
      // Going through the integer formatter brings its range check along, so an exponent above
      // 2^63-1 throws instead of wrapping.
      JsonFormatter<std::int64_t>::From(j[1], exponent);
      out = BigDouble(j[0].get<double>(), exponent);
      return;
    }
    throw JsonRecordError("expected a number or [mantissa, exponent], found " +
                          record_detail::JsonKindName(j));
  }
  static Json To(const BigDouble& v) {
    // A plain number when it reads back as exactly the same value; the pair otherwise
    // (beyond double range, or where the conversion would round the mantissa).
    if (std::isfinite(v.Mantissa())) {
      // Converts to double and back, then compares both parts. Comparing the doubles alone could
      // not reveal digits already lost in the first conversion.
      const double plain = v.ToDouble();
      const BigDouble back(plain);
      if (std::isfinite(plain) && back.Mantissa() == v.Mantissa() && back.Exponent() == v.Exponent())
        return plain;
    }
    return Json::array({v.Mantissa(), v.Exponent()});
  }
};

template <>
struct JsonFormatter<engine::DateTime> {
  static void From(const Json& j, engine::DateTime& out) {
    if (!j.is_string())
      throw JsonRecordError("expected a date-time text, found " + record_detail::JsonKindName(j));
    const auto parsed = engine::DateTime::Parse(j.get<std::string>());
    if (!parsed) throw JsonRecordError("not a date-time: " + j.get<std::string>());
    out = *parsed;
  }
  static Json To(const engine::DateTime& v) { return v.ToIsoString(); }
};

template <typename T>
struct JsonFormatter<std::vector<T>> {
  static void From(const Json& j, std::vector<T>& out) {
    // Cleared before the null test, so null means an empty list and elements from an earlier read
    // never remain.
    out.clear();
    if (j.is_null()) return;
    if (!j.is_array()) throw JsonRecordError("expected a list, found " + record_detail::JsonKindName(j));
    // Creates all elements with their defaults first, so each is filled in place and a record
    // element given as null keeps its defaults.
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        record_detail::FromJson(j[i], out[i]);
      } catch (...) {
        // Indexes count from 0, so "element 2" is the third entry.
        record_detail::RethrowJsonWithContext(fmt::format("element {}", i));
      }
    }
  }
  static Json To(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& element : v) out.push_back(record_detail::ToJson(element));
    return out;
  }
};

template <typename T>
struct JsonFormatter<OrderedSet<T>> {
  static void From(const Json& j, OrderedSet<T>& out) {
    // Reading into a separate list reuses its null handling and its element numbers in errors. The
    // set is cleared only after that succeeds, so a bad element leaves its old contents intact.
    // Repeated elements are handed to insert with no check here.
    std::vector<T> elements;
    JsonFormatter<std::vector<T>>::From(j, elements);
    out.clear();
    for (const auto& element : elements) out.insert(element);
  }
  static Json To(const OrderedSet<T>& v) {
    Json out = Json::array();
    for (const auto& element : v) out.push_back(record_detail::ToJson(element));
    return out;
  }
};

template <typename K, typename V>
struct JsonFormatter<OrderedMap<K, V>> {
  static void From(const Json& j, OrderedMap<K, V>& out) {
    out.clear();
    if (j.is_null()) return;
    if (!j.is_object())
      throw JsonRecordError("expected a dictionary, found " + record_detail::JsonKindName(j));
    for (const auto& [text, value] : j.items()) {
      long long raw = 0;
      std::size_t used = 0;
      try {
        // stoll stops at the first character it can't use and reports how many it consumed. It
        // throws for text with no number or one beyond long long, and the handler turns that into
        // used = 0.
        raw = std::stoll(text, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      using Raw = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>;
      using KeyInt = typename Raw::type;
      // The whole text must be consumed and the number must fit the key type. "12a" fails with
      // used 2 against size 3, and "300" fails for an 8-bit key.
      if (used == 0 || used != text.size() || raw < std::numeric_limits<KeyInt>::min() ||
          raw > static_cast<long long>(std::numeric_limits<KeyInt>::max())) {
        throw JsonRecordError("dictionary key \"" + text + "\" is not an integer");
      }
      auto [it, added] = out.try_emplace(static_cast<K>(raw));
      // Different texts can give the same number: "7" and "07" both become key 7, and the second
      // is refused here rather than overwriting the first.
      if (!added) throw JsonRecordError("dictionary repeats the key " + text);
      try {
        // The entry is already in the map with a default value and is filled in place.
        record_detail::FromJson(value, it->second);
      } catch (...) {
        record_detail::RethrowJsonWithContext("key " + text);
      }
    }
  }
  static Json To(const OrderedMap<K, V>& v) {
    Json out = Json::object();
    for (const auto& [key, value] : v)
      out[std::to_string(static_cast<long long>(key))] = record_detail::ToJson(value);
    return out;
  }
};

// Bodies outside the class, not inline, for the same reason as RecordFormatter's.
template <RecordType T>
struct JsonFormatter<T> {
  static void From(const Json& j, T& out);
  static Json To(const T& v);
};

template <RecordType T>
void JsonFormatter<T>::From(const Json& j, T& out) {
  // Null leaves the record as it was passed in, unlike the list and map formatters, which empty
  // their output.
  if (j.is_null()) return;
  if (!j.is_object()) {
    throw JsonRecordError("expected an object of " + std::string(T::RecordName()) + ", found " +
                          record_detail::JsonKindName(j));
  }
  // The loop runs over the keys present in the JSON, not over the fields, which is why a missing
  // column is never touched.
  for (const auto& item : j.items()) {
    // Named copies, not structured bindings: older compilers cannot capture those.
    const std::string& key = item.key();
    const Json& value = item.value();
    bool known = false;
    ForEachRecordField<T>([&](const auto& field) {
      // Once a field has matched, the remaining visits for this key do nothing. Names are compared
      // exactly, including case.
      if (known || field.name != key) return;
      known = true;
      try {
        // The type of the member behind the pointer selects the formatter, so a new column needs
        // no change here as long as its type has one.
        record_detail::FromJson(value, out.*(field.member));
      } catch (...) {
        record_detail::RethrowJsonWithContext("column '" + key + "'");
      }
    });
    // A misspelled column stops the read here instead of silently leaving the real field at its
    // default.
    if (!known) throw JsonRecordError("unknown column '" + key + "' for " + std::string(T::RecordName()));
  }
}

template <RecordType T>
Json JsonFormatter<T>::To(const T& v) {
  Json out = Json::object();
  // Fields are written even when they still hold their default, so a dump shows columns that the
  // source left out.
  ForEachRecordField<T>(
      [&](const auto& field) { out[std::string(field.name)] = record_detail::ToJson(v.*(field.member)); });
  return out;
}

// T may be const, so the record is built and filled as a non-const object and then handed over as
// a pointer to T. Because out is assigned last, a failed read leaves the old pointer in place.
template <RecordType T>
struct JsonFormatter<std::shared_ptr<T>> {
  using Mutable = std::remove_const_t<T>;
  static void From(const Json& j, std::shared_ptr<T>& out) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    auto record = std::make_shared<Mutable>();
    JsonFormatter<Mutable>::From(j, *record);
    out = std::move(record);
  }
  static Json To(const std::shared_ptr<T>& v) { return v ? JsonFormatter<Mutable>::To(*v) : Json(nullptr); }
};

template <typename T>
T RecordFromJson(const Json& j) {
  // Value-initialised so that columns missing from the JSON keep the defaults given in the struct.
  // T can be any type with a formatter, such as a vector of records.
  T value{};
  JsonFormatter<T>::From(j, value);
  return value;
}

template <typename T>
Json RecordToJson(const T& value) {
  return JsonFormatter<T>::To(value);
}
