#pragma once
// The kind of a resource; also the key of the saved balances.
// Stored in tables and saves as its 32-bit value; a value that names no member is kept.
#include <cstdint>
#include <span>

#include "game/DataTable/Enum/EnumNames.h"

enum class CurrencyType : std::int32_t {
  None = 0,
  Bit = 10,
  Byte = 20,
  RAM = 30,
  Cache = 40,
  Script = 50,
  Unknown = 60,
};

template <>
struct EnumMembers<CurrencyType> {
  static std::span<const EnumMember<CurrencyType>> Members() {
    static constexpr EnumMember<CurrencyType> members[] = {
        {"None", CurrencyType::None},       {"Bit", CurrencyType::Bit},     {"Byte", CurrencyType::Byte},
        {"RAM", CurrencyType::RAM},         {"Cache", CurrencyType::Cache}, {"Script", CurrencyType::Script},
        {"Unknown", CurrencyType::Unknown},
    };
    return members;
  }
};
