#pragma once
// Declares a record's fields, in declaration order, for the record codec and the JSON
// table sources.
//
//   struct Save_Currency {
//     CurrencyType enumId = CurrencyType::None;
//     BigDouble currencyValue;
//     HALCY_RECORD_FIELDS(Save_Currency, enumId, currencyValue)
//   };
//
// The first argument is the struct's own name; then every field, in the order the wire
// format gives them (element i of the record's array is the i-th name listed). A field that
// is not listed is not stored. Default member initialisers are the values a field keeps when
// a stored array is shorter than the field list.
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace record_detail {

// One field: its name as the tables' column names and JSON sources spell it, and its member.
template <typename Owner, typename Member>
struct Field {
  std::string_view name;
  Member Owner::*member;
};

template <typename Owner, typename Member>
constexpr Field<Owner, Member> MakeField(std::string_view name, Member Owner::*member) {
  return {name, member};
}

template <typename... Fields>
constexpr std::tuple<Fields...> MakeFields(int, Fields... fields) {
  return std::tuple<Fields...>(fields...);
}

}  // namespace record_detail

// Expands a macro once per argument (up to 256 arguments).
#define HALCY_RECORD_PARENS ()
#define HALCY_RECORD_EXPAND(...) \
  HALCY_RECORD_EXPAND4(HALCY_RECORD_EXPAND4(HALCY_RECORD_EXPAND4(HALCY_RECORD_EXPAND4(__VA_ARGS__))))
#define HALCY_RECORD_EXPAND4(...) \
  HALCY_RECORD_EXPAND3(HALCY_RECORD_EXPAND3(HALCY_RECORD_EXPAND3(HALCY_RECORD_EXPAND3(__VA_ARGS__))))
#define HALCY_RECORD_EXPAND3(...) \
  HALCY_RECORD_EXPAND2(HALCY_RECORD_EXPAND2(HALCY_RECORD_EXPAND2(HALCY_RECORD_EXPAND2(__VA_ARGS__))))
#define HALCY_RECORD_EXPAND2(...) \
  HALCY_RECORD_EXPAND1(HALCY_RECORD_EXPAND1(HALCY_RECORD_EXPAND1(HALCY_RECORD_EXPAND1(__VA_ARGS__))))
#define HALCY_RECORD_EXPAND1(...) __VA_ARGS__
#define HALCY_RECORD_FOR_EACH(macro, ...) \
  __VA_OPT__(HALCY_RECORD_EXPAND(HALCY_RECORD_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define HALCY_RECORD_FOR_EACH_HELPER(macro, a1, ...) \
  macro(a1) __VA_OPT__(HALCY_RECORD_FOR_EACH_AGAIN HALCY_RECORD_PARENS(macro, __VA_ARGS__))
#define HALCY_RECORD_FOR_EACH_AGAIN() HALCY_RECORD_FOR_EACH_HELPER

#define HALCY_RECORD_FIELD_ENTRY(name) , ::record_detail::MakeField(#name, &HalcyRecordSelf::name)

#define HALCY_RECORD_FIELDS(Type, ...)                                                                  \
  using HalcyRecordSelf = Type;                                                                         \
  static constexpr std::string_view RecordName() { return #Type; }                                      \
  static constexpr auto RecordFields() {                                                                \
    return ::record_detail::MakeFields(0 HALCY_RECORD_FOR_EACH(HALCY_RECORD_FIELD_ENTRY, __VA_ARGS__)); \
  }

// A record type: one that declared its fields with HALCY_RECORD_FIELDS.
template <typename T>
concept RecordType = requires {
  { T::RecordName() } -> std::convertible_to<std::string_view>;
  T::RecordFields();
};

// Number of fields of a record type (the length of its array on the wire).
template <RecordType T>
inline constexpr std::size_t RecordFieldCount = std::tuple_size_v<decltype(T::RecordFields())>;

// Calls fn(field) for each field descriptor of T, in declaration order.
template <RecordType T, typename Fn>
constexpr void ForEachRecordField(Fn&& fn) {
  std::apply([&](const auto&... field) { (fn(field), ...); }, T::RecordFields());
}
