#pragma once
// The kind of a weapon, and the weapon kind a module serves (Common serves every kind).
// Stored in tables and saves as its 32-bit value; a value that names no member is kept.
#include <cstdint>
#include <span>

#include "game/DataTable/Enum/EnumNames.h"

enum class AttackType : std::int32_t {
  None = 0,
  Common = 10,
  Projectile = 20,
  Explosion = 30,
  Corrosion = 40,
  Electric = 50,
};

// X(stat field, stat id): the unlock stat of each weapon kind, in the order of the kind table
// (game/Weapon/Kinds/WeaponKinds.cpp). The stat sheet (game/Stat/StatId.h) places these fields
// after use_weapon_count, so a new kind's unlock stat is one line here and its stat row.
#define HALCY_WEAPON_KIND_UNLOCK_STATS(X) \
  X(unlock_weapon_projectile, 10000)      \
  X(unlock_weapon_explosion, 11000)       \
  X(unlock_weapon_corrosion, 12000)       \
  X(unlock_weapon_electric, 13000)

template <>
struct EnumMembers<AttackType> {
  static std::span<const EnumMember<AttackType>> Members() {
    static constexpr EnumMember<AttackType> members[] = {
        {"None", AttackType::None},
        {"Common", AttackType::Common},
        {"Projectile", AttackType::Projectile},
        {"Explosion", AttackType::Explosion},
        {"Corrosion", AttackType::Corrosion},
        {"Electric", AttackType::Electric},
    };
    return members;
  }
};
