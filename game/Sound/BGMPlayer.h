#pragma once
// A scene's music: starts the scene's main and secondary tracks through the sound system
// when the scene starts (the alternative main clip once the player has cleared far enough
// in the sector mode), and fades both out when the scene ends if asked to.
#include <cstdint>
#include <memory>

#include "engine/core/AudioClip.h"
#include "game/DataTable/DataTableTypes.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/SaveData/SaveGroup.h"
#include "game/Sound/ShowConditionType.h"

struct DataTable_Mode_Sector;

namespace Velkor {

class BGMPlayer : public HalcyBehaviour {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  Clip bgmClip;
  Clip subBgmClip;  // none: no secondary track
  ShowConditionType showConditionType = ShowConditionType::None;
  std::int32_t Sector_ShowStageClearNumber = 0;
  Clip conditionBgmClip;
  bool isSubBgmLoop = false;
  bool isStopBGM_WhenSceneChanged = false;

  // True when the first sector row with Stage == stageNumber exists and the highest saved
  // cleared sector id is at least that row's ID.
  static bool SectorStageReached(const KeyedTable<DataTable_Mode_Sector>& sectors,
                                 const SaveSectorMap& cleared, std::int32_t stageNumber);

  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnOnDestroy() override;
};

}  // namespace Velkor
