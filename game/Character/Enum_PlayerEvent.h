#pragma once
// The player's sound events.
#include <cstdint>

enum class Enum_PlayerEvent : std::int32_t { None = 0, Player_TakeDamage = 1, Player_Die = 2 };
