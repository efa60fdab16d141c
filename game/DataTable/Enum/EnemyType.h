#pragma once
// The variant kind of an enemy row.
// Stored in tables and saves as its 32-bit value; a value that names no member is kept.
#include <cstdint>
#include <span>

#include "game/DataTable/Enum/EnumNames.h"

enum class EnemyType : std::int32_t {
  None = 0,
  Normal = 10,
  Alter = 20,
};

template <>
struct EnumMembers<EnemyType> {
  static std::span<const EnumMember<EnemyType>> Members() {
    static constexpr EnumMember<EnemyType> members[] = {
        {"None", EnemyType::None},
        {"Normal", EnemyType::Normal},
        {"Alter", EnemyType::Alter},
    };
    return members;
  }
};
