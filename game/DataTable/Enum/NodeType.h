#pragma once
// The kind of a node of the upgrade tree.
// Stored in tables and saves as its 32-bit value; a value that names no member is kept.
#include <cstdint>
#include <span>

#include "game/DataTable/Enum/EnumNames.h"

enum class NodeType : std::int32_t {
  None = 0,
  stat = 10,
  toggle = 20,
  unlock = 30,
};

template <>
struct EnumMembers<NodeType> {
  static std::span<const EnumMember<NodeType>> Members() {
    static constexpr EnumMember<NodeType> members[] = {
        {"None", NodeType::None},
        {"stat", NodeType::stat},
        {"toggle", NodeType::toggle},
        {"unlock", NodeType::unlock},
    };
    return members;
  }
};
