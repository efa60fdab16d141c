/*
 * Guards the screen passes with a profile's list of names: a name not on the list is neither read
 * nor switched. The flag belongs to the pass, so two profiles listing the same name change the
 * same state.
 */
#include "game/Visual/PostProcessVolume.h"

#include <algorithm>

#include "engine/render/ScreenPass.h"

bool VolumeProfile::Has(const std::string& overrideName) const {
  return std::find(overrides_.begin(), overrides_.end(), overrideName) != overrides_.end();
}

bool VolumeProfile::IsActive(const std::string& overrideName) const {
  if (!Has(overrideName)) return false;
  const engine::ScreenPass* pass = engine::ScreenPasses::Find(overrideName);
  return pass != nullptr && pass->active();
}

void VolumeProfile::SetActive(const std::string& overrideName, bool active) const {
  if (Has(overrideName)) engine::ScreenPasses::SetActive(overrideName, active);
}
