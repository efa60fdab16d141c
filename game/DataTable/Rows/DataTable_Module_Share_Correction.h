#pragma once
// Drop-weight corrections of one weapon kind; found by Weapon_Type, never by ID.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>

#include "game/DataTable/Enum/AttackType.h"
#include "game/DataTable/Format/RecordFields.h"

struct DataTable_Module_Share_Correction {
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  AttackType Weapon_Type{};
  std::int32_t Share_Common = 0;
  std::int32_t Share_Projectile = 0;
  std::int32_t Share_Explosion = 0;
  std::int32_t Share_Corrosion = 0;
  std::int32_t Share_Electric = 0;
  HALCY_RECORD_FIELDS(DataTable_Module_Share_Correction, ID, Release, Weapon_Type, Share_Common,
                      Share_Projectile, Share_Explosion, Share_Corrosion, Share_Electric)
};
