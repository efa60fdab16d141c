#pragma once
// The sector mode of a stage scene: which sector is played (the scene parameter, or the
// first sector when unset) and the start of its spawns with the sector's table row.
#include <cstdint>

#include "engine/core/Behaviour.h"

class ModeSectorManager : public engine::Behaviour {
 public:
  static constexpr std::int32_t DEFAULT_SECTOR_ID = 10;
  // The sector of the running stage; set when the mode manager starts.
  static inline std::int32_t ModeId = DEFAULT_SECTOR_ID;

  // The scene parameter when set (above 0), else the default; negative counts as unset.
  static std::int32_t ResolveModeId(std::int32_t sectorParameter);

 protected:
  void Awake() override;
  void Start() override;
};
