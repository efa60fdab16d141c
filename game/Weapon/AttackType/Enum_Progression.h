#pragma once
// Phase of an attack cycle that runs over several frames.
#include <cstdint>

enum class Enum_Progression : std::int32_t { None = 0, Start = 1, Progress = 2, End = 3 };
