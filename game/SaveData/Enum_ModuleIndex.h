#pragma once
// The nine module equip slots of a page; None is the inventory.
#include <cstdint>

enum class Enum_ModuleIndex : int32_t {
  None = 0,
  Module_1 = 1,
  Module_2 = 2,
  Module_3 = 3,
  Module_4 = 4,
  Module_5 = 5,
  Module_6 = 6,
  Module_7 = 7,
  Module_8 = 8,
  Module_9 = 9,
};
