/*
 * Carries a preset index between the game options and the live scaler. A value from the options
 * reaches the scaler only through the range check in ApplyStored.
 */
#include "game/UI/Mobile/MobileUIScalerPreference.h"

#include "game/HalcyFramework/Services/GameOption.h"
#include "game/UI/Mobile/MobileUIScaler.h"

void MobileUIScalerPreference::ApplyStored(MobileUIScaler& scaler) {
  const int stored = GameOption::MobileUIPreset();
  if (stored >= 0 && stored < static_cast<int>(scaler.presets.size())) scaler.currentPresetIndex = stored;
}

void MobileUIScalerPreference::Choose(int index) {
  if (index < 0) return;
  // Stored before it is applied, because ApplyStored reads the option and takes no index of its
  // own.
  GameOption::set_MobileUIPreset(index);
  if (MobileUIScaler* scaler = MobileUIScaler::Owner()) ApplyStored(*scaler);
}

int MobileUIScalerPreference::Current() {
  if (MobileUIScaler* scaler = MobileUIScaler::Owner()) return scaler->currentPresetIndex;
  return GameOption::MobileUIPreset();
}

std::vector<std::string> MobileUIScalerPreference::Names() {
  std::vector<std::string> names;
  if (MobileUIScaler* scaler = MobileUIScaler::Owner())
    for (const SizePreset& p : scaler->presets) names.push_back(p.name);
  return names;
}
