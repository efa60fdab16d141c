#pragma once
// Whether a function object belongs to a weapon or to a module.
#include <cstdint>

enum class Enum_FunctionType : std::int32_t { None = 0, Weapon = 1, Module = 2 };
