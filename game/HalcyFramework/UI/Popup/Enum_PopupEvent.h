#pragma once
// The moments of a popup's life that can play a clip.
#include <cstdint>

enum class Enum_PopupEvent : std::int32_t { None = 0, OnOpen = 1, OnClose = 2, OnFocus = 3, OnLostFocus = 4 };
