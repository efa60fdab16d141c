/*
 * Packs an enemy's four flags into one number and maps it to the key for the material lookup.
 */
#include "game/Character/EnemyMaterialPropertySettings.h"

PropertyOptionType PropertyOptionFor(bool normal, bool alter, bool enhance, bool currupt) {
  // The sum is not the enum's value, so it can't be cast: normal with currupt gives 9, but
  // Normal_Currupt is 3.
  const int flags = (normal ? 1 : 0) + (alter ? 2 : 0) + (enhance ? 4 : 0) + (currupt ? 8 : 0);
  switch (flags) {
    case 1: return PropertyOptionType::Normal;
    case 5: return PropertyOptionType::Normal_Enhance;
    case 9: return PropertyOptionType::Normal_Currupt;
    case 13: return PropertyOptionType::Normal_Enhance_Currupt;
    case 2: return PropertyOptionType::Alter;
    case 6: return PropertyOptionType::Alter_Enhance;
    case 10: return PropertyOptionType::Alter_Currupt;
    case 14: return PropertyOptionType::Alter_Enhance_Currupt;
    // Sums 0, 4, 8 and 12 have neither type; 3, 7, 11 and 15 have both.
    default: return PropertyOptionType::None;
  }
}
