#pragma once
// SceneParameter: the ids a stage scene needs, written by the screen that starts the stage
// before the scene change and read by the new scene's mode manager. Not saved; lives for
// the process. A value of 0 or less means "not set".
//
//   Singleton<SceneParameter>::instance()->SectorId = 12;
#include <cstdint>

#include "game/HalcyFramework/Base/Singleton.h"

class SceneParameter : public Singleton<SceneParameter> {
 public:
  std::int32_t SectorId = 0;
  std::int32_t OverclockGroupId = 0;
  std::int32_t OverclockDataId = 0;
  std::int32_t ExtraStageGroupId = 0;
  std::int32_t InfinityId = 0;

  struct GroupData {
    GroupData(std::int32_t group, std::int32_t id) : groupId(group), Id(id) {}
    std::int32_t groupId;
    std::int32_t Id;
  };

 private:
  friend class Singleton<SceneParameter>;
  SceneParameter() = default;
};
