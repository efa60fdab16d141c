/*
 * Expands the text list into the name and value array behind EnumName and EnumFromName, checking
 * its length at compile time.
 */
#include "game/DataTable/Enum/TextEnum.h"

std::span<const EnumMember<TextEnum>> EnumMembers<TextEnum>::Members() {
  static constexpr EnumMember<TextEnum> members[] = {
#define HALCY_TEXT_ENUM_ENTRY(name, value) {#name, TextEnum::name},
      HALCY_TEXT_ENUM_MEMBERS(HALCY_TEXT_ENUM_ENTRY)
#undef HALCY_TEXT_ENUM_ENTRY
  };
  static_assert(sizeof(members) / sizeof(members[0]) == TextEnumMemberCount);
  return members;
}
