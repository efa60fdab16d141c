/*
 * Chooses the scene's music at start and can stop it at teardown. OnStart replaces the normal clip
 * with the conditional one when the SectorStage flag is set and the saved sectors reach the given
 * stage, then starts both tracks through the sound manager.
 */
#include "game/Sound/BGMPlayer.h"

#include <optional>

#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Sound/SoundManager.h"

namespace Velkor {

bool BGMPlayer::SectorStageReached(const KeyedTable<DataTable_Mode_Sector>& sectors,
                                   const SaveSectorMap& cleared, std::int32_t stageNumber) {
  const DataTable_Mode_Sector* row = nullptr;
  for (const auto& [id, r] : sectors) {
    if (r && r->Stage == stageNumber) {
      row = r.get();
      break;
    }
  }
  if (!row) return false;
  // Stays empty without records, so a new save never qualifies. For example, if the stage's row
  // has ID 12, a highest recorded sector of 11 fails and 12 or 15 passes.
  std::optional<std::int32_t> highest;
  for (const auto& [key, record] : cleared)
    if (!highest || record.SectorId > *highest) highest = record.SectorId;
  return highest && *highest >= row->ID;
}

void BGMPlayer::OnStart() {
  Clip clip = bgmClip;
  if (HasFlag(showConditionType, ShowConditionType::SectorStage) &&
      SectorStageReached(DataTableLoader::instance().Mode_Sector(), SaveDataManager::instance().Sector(),
                         Sector_ShowStageClearNumber))
    clip = conditionBgmClip;
  SoundManager* sound = SoundManager::instance();
  sound->PlayBGM(clip, 1.0f);
  sound->PlaySubBGM(subBgmClip, isSubBgmLoop, 1.0f);
}

void BGMPlayer::OnOnDestroy() {
  // Without this flag the music plays on beyond this object.
  if (!isStopBGM_WhenSceneChanged) return;
  SoundManager* sound = SoundManager::instance();
  sound->StopBGM(1.0f);
  sound->StopSubBGM(1.0f);
}

}  // namespace Velkor
