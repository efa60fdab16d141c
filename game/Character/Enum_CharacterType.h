#pragma once
// The side a character, a body marker or an attack belongs to.
#include <cstdint>

enum class Enum_CharacterType : std::int32_t { None = 0, Player = 1, Enemy = 2 };
