#pragma once
// The material of each enemy variant (type Normal or Alter, with or without Enhance and
// Currupt), a settings asset filled by the content. The enemy looks its variant up when its
// upgrades are set; a variant without a material keeps the template's look.
#include <map>
#include <memory>

#include "engine/core/Material.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

enum class PropertyOptionType {
  None = 0,
  Normal = 1,
  Normal_Enhance = 2,
  Normal_Currupt = 3,
  Normal_Enhance_Currupt = 4,
  Alter = 5,
  Alter_Enhance = 6,
  Alter_Currupt = 7,
  Alter_Enhance_Currupt = 8,
};

// The variant of an enemy's flags: Normal 1 or Alter 2, plus Enhance 4 and Currupt 8; any
// combination without exactly one type is None.
PropertyOptionType PropertyOptionFor(bool normal, bool alter, bool enhance, bool currupt);

class EnemyMaterialPropertySettings {
 public:
  static constexpr const char* kAddress = Addresses::kEnemyMaterialProperties;
  std::map<PropertyOptionType, std::shared_ptr<engine::Material>> materialDic;

  // The variant's material, or null.
  std::shared_ptr<engine::Material> Find(PropertyOptionType option) const {
    const auto it = materialDic.find(option);
    return it == materialDic.end() ? nullptr : it->second;
  }
};
