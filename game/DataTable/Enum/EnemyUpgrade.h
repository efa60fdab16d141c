#pragma once
// An upgrade a spawned enemy may carry; the misspelling is the data's own.
// Stored in tables and saves as its 32-bit value; a value that names no member is kept.
#include <cstdint>
#include <span>

#include "game/DataTable/Enum/EnumNames.h"

enum class EnemyUpgrade : std::int32_t {
  None = 0,
  Enhance = 10,
  Currupt = 20,
};

template <>
struct EnumMembers<EnemyUpgrade> {
  static std::span<const EnumMember<EnemyUpgrade>> Members() {
    static constexpr EnumMember<EnemyUpgrade> members[] = {
        {"None", EnemyUpgrade::None},
        {"Enhance", EnemyUpgrade::Enhance},
        {"Currupt", EnemyUpgrade::Currupt},
    };
    return members;
  }
};
