#pragma once
// Member names of the table enumerations, both ways. Texts, one table column and the
// description templates name members by their exact, case-sensitive names.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

template <typename E>
struct EnumMember {
  std::string_view name;
  E value;
};

// Specialised next to each enumeration: static std::span<const EnumMember<E>> Members().
template <typename E>
struct EnumMembers;

// The member's name, or an empty view for a value that names no member.
template <typename E>
std::string_view EnumName(E value) {
  static const auto byValue = [] {
    std::unordered_map<E, std::string_view> map;
    for (const auto& m : EnumMembers<E>::Members()) map.emplace(m.value, m.name);
    return map;
  }();
  auto it = byValue.find(value);
  return it == byValue.end() ? std::string_view{} : it->second;
}

// Exact, case-sensitive lookup by member name.
template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
  static const auto byName = [] {
    std::unordered_map<std::string_view, E> map;
    for (const auto& m : EnumMembers<E>::Members()) map.emplace(m.name, m.value);
    return map;
  }();
  auto it = byName.find(name);
  if (it == byName.end()) return std::nullopt;
  return it->second;
}
