/*
 * Writes the two flags derived from the save data and the extra-stage table into the global
 * volume's profile. Setters and queries share Profile(), so without a volume or profile the
 * setters do nothing and the queries answer false.
 */
#include "game/Visual/VolumeProfileControl.h"

#include "game/DataTable/DataTableLoader.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Visual/ExtraStageEffect.h"

// The pointer is borrowed and looked up anew on each call; use it at once rather than storing it.
const VolumeProfile* VolumeProfileControl::Profile() const {
  const PostProcessVolume* volume = volume_Global.Get();
  return volume ? volume->profile.get() : nullptr;
}

void VolumeProfileControl::RefreshVolumeProfile() {
  SaveDataManager& save = SaveDataManager::instance();
  const auto effects = ExtraStageEffect::Derive(save.GetNoiseEffect(), save.GetClearExtraStages(),
                                                DataTableLoader::instance().Mode_ExtraStage());
  SetGlitchActive(effects.glitch);
  SetVhsActive(effects.vhs);
}

void VolumeProfileControl::SetGlitchActive(bool value) {
  if (const VolumeProfile* p = Profile()) p->SetActive(kGlitch, value);
}

void VolumeProfileControl::SetVhsActive(bool value) {
  if (const VolumeProfile* p = Profile()) p->SetActive(kVhs, value);
}

bool VolumeProfileControl::IsGlitchActive() const {
  const VolumeProfile* p = Profile();
  return p != nullptr && p->IsActive(kGlitch);
}

bool VolumeProfileControl::IsVhsActive() const {
  const VolumeProfile* p = Profile();
  return p != nullptr && p->IsActive(kVhs);
}
