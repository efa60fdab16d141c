#pragma once
// Counted abnormal statuses of a character; a status is active while its count is above 0.
#include <cstdint>

enum class Enum_Abnormal : std::int32_t { None = 0, Shock = 1, Knockback = 2 };
