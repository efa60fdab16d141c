/*
 * Converts save records to ordered JSON and back, choosing a branch from the C++ type at compile
 * time. ToJson and FromJson mirror each other and recurse: records, vectors, maps and shared
 * pointers pass what they hold through the same function until a plain value ends the descent.
 * FromJson fills an object the caller supplies and leaves through an exception on a mismatch.
 * Earlier fields may have changed by then, so a caller who needs all or nothing converts into a
 * copy.
 */
#pragma once
// Save records as JSON, for inspecting and editing saves from outside the game. Records are
// objects keyed by field name in declaration order; dictionaries are objects keyed by the
// decimal key in insertion order; BigDouble is [mantissa, exponent]; a date-time is its
// round-trip text ("...Z" for UTC). FromJson throws std::runtime_error on a value of the
// wrong shape; fields absent from the JSON keep their current values.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/DateTime.h"
#include "game/DataTable/Format/OrderedMap.h"
#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

using SaveJson = nlohmann::ordered_json;

template <typename T>
SaveJson ToJson(const T& value);
template <typename T>
void FromJson(const SaveJson& json, T& out);

namespace savejson_detail {

// These traits are true just for the exact template they name, which lets the if constexpr chains
// tell containers from records.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsOrderedMap : std::false_type {};
template <typename K, typename V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Puts the offending value in the message: an array field given 5 reports "expected an array,
// found 5".
[[noreturn]] inline void Fail(const std::string& what, const SaveJson& json) {
  throw std::runtime_error("expected " + what + ", found " + json.dump());
}

}  // namespace savejson_detail

template <typename T>
SaveJson ToJson(const T& value) {
  using namespace savejson_detail;
  if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, BigDouble>) {
    // Mantissa and exponent stay apart because a value such as [1.5, 400] is beyond the range of a
    // double.
    return SaveJson::array({value.Mantissa(), value.Exponent()});
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return value.ToIsoString();
  } else if constexpr (IsSharedPtr<T>::value) {
    return value ? ToJson(*value) : SaveJson(nullptr);
  } else if constexpr (IsVector<T>::value) {
    // Starting from an explicit array makes an empty vector come out as [] and not as null.
    SaveJson array = SaveJson::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else if constexpr (IsOrderedMap<T>::value) {
    SaveJson object = SaveJson::object();
    for (const auto& [key, element] : value) object[std::to_string(key)] = ToJson(element);
    return object;
  } else {
    // A type that fits no branch stops the build here instead of failing at run time.
    static_assert(RecordType<T>, "no JSON form for this type");
    SaveJson object = SaveJson::object();
    ForEachRecordField<T>([&](const auto& field) { object[std::string(field.name)] = ToJson(value.*(field.member)); });
    return object;
  }
}

template <typename T>
void FromJson(const SaveJson& json, T& out) {
  using namespace savejson_detail;
  // Tested before the integral branch, because bool is an integral type too and would otherwise
  // take numbers.
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) Fail("true or false", json);
    out = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!json.is_number_integer()) Fail("an integer", json);
    const auto wide = json.get<std::int64_t>();
    // Checked at 64 bits before narrowing: for a 32-bit int field, 3000000000 is refused and not
    // wrapped to a negative number.
    if (wide < std::numeric_limits<T>::min() || wide > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
      Fail("an integer in range", json);
    }
    out = static_cast<T>(wide);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) Fail("a number", json);
    out = json.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) Fail("a text", json);
    out = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, BigDouble>) {
    if (json.is_number()) {
      out = BigDouble(json.get<double>());
    } else if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number_integer()) {
      out = BigDouble(json[0].get<double>(), json[1].get<std::int64_t>());
    } else {
      Fail("a number or [mantissa, exponent]", json);
    }
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    if (!json.is_string()) Fail("a date-time text", json);
    const auto parsed = engine::DateTime::Parse(json.get<std::string>());
    if (!parsed) Fail("a date-time text", json);
    out = *parsed;
  } else if constexpr (IsSharedPtr<T>::value) {
    if (json.is_null()) {
      out.reset();
    } else {
      // The new record starts from its defaults, so fields missing from the JSON get default
      // values here, not those of the old record. The pointer is replaced only after the
      // conversion succeeded.
      auto record = std::make_shared<typename T::element_type>();
      FromJson(json, *record);
      out = std::move(record);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) Fail("an array", json);
    out.clear();
    for (const auto& element : json) FromJson(element, out.emplace_back());
  } else if constexpr (IsOrderedMap<T>::value) {
    if (!json.is_object()) Fail("an object", json);
    out.clear();
    for (const auto& [key, element] : json.items()) {
      // Counts the characters stoll consumed, so trailing text is caught: "12x" uses 2 of 3 and is
      // refused.
      std::size_t used = 0;
      long long number = 0;
      try {
        number = std::stoll(key, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != key.size() || number < INT32_MIN || number > INT32_MAX) Fail("an integer key", SaveJson(key));
      FromJson(element, out[static_cast<typename T::key_type>(number)]);
    }
  } else {
    static_assert(RecordType<T>, "no JSON form for this type");
    if (!json.is_object()) Fail(std::string("a ") + std::string(T::RecordName()) + " object", json);
    // Walks the record's own fields, not the JSON's keys, so a misspelled or unknown key is
    // ignored without an error.
    ForEachRecordField<T>([&](const auto& field) {
      const auto it = json.find(std::string(field.name));
      if (it != json.end()) FromJson(*it, out.*(field.member));
    });
  }
}
