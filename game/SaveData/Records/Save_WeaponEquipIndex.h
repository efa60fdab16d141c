#pragma once
// The weapon-branch choices of the node tree, oldest first.
#include <cstdint>
#include <vector>
#include "game/DataTable/Format/RecordFields.h"

struct Save_WeaponEquipIndex {
  std::vector<int32_t> WeaponEquipIndex;
  HALCY_RECORD_FIELDS(Save_WeaponEquipIndex, WeaponEquipIndex)
};
