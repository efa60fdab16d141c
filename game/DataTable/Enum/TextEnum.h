#pragma once
// The id of a localized text: the ID of its text-table row. `empty` is 1; the other members
// run 10, 20 ... 7320 in the order of TextEnumMembers.h. No member is 0, so a zero read from
// a missing text column names no text.
#include <cstdint>
#include <span>

#include "game/DataTable/Enum/EnumNames.h"
#include "game/DataTable/Enum/TextEnumMembers.h"

enum class TextEnum : std::int32_t {
#define HALCY_TEXT_ENUM_DECLARE(name, value) name = value,
  HALCY_TEXT_ENUM_MEMBERS(HALCY_TEXT_ENUM_DECLARE)
#undef HALCY_TEXT_ENUM_DECLARE
};

template <>
struct EnumMembers<TextEnum> {
  static std::span<const EnumMember<TextEnum>> Members();
};

inline constexpr int TextEnumMemberCount = 868;
