#pragma once
// A value kind; no column holds it, it only travels through the record encoding.
// Stored in tables and saves as its 32-bit value; a value that names no member is kept.
#include <cstdint>
#include <span>

#include "game/DataTable/Enum/EnumNames.h"

enum class DataType : std::int32_t {
  None = 0,
  type_int = 10,
  type_float = 20,
  type_string = 30,
  type_BigDouble = 40,
};

template <>
struct EnumMembers<DataType> {
  static std::span<const EnumMember<DataType>> Members() {
    static constexpr EnumMember<DataType> members[] = {
        {"None", DataType::None},
        {"type_int", DataType::type_int},
        {"type_float", DataType::type_float},
        {"type_string", DataType::type_string},
        {"type_BigDouble", DataType::type_BigDouble},
    };
    return members;
  }
};
