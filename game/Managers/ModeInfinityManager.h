#pragma once
// The infinity mode of a stage scene: which infinity level is played (the scene parameter,
// or the default when unset) and its table row. It starts no spawning: nothing serves this
// mode in the enemy manager, so a run ends by death or through the pause popup.
#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "game/DataTable/Rows/DataTable_Mode_Infinity.h"

class ModeInfinityManager : public engine::Behaviour {
 public:
  static constexpr std::int32_t DEFAULT_INFINITY_ID = 10;
  // The level of the running stage; set when the mode manager wakes.
  static inline std::int32_t ModeId = DEFAULT_INFINITY_ID;

  std::optional<DataTable_Mode_Infinity> modeInfinityData;

  // The scene parameter when set (above 0), else the default; negative counts as unset.
  static std::int32_t ResolveModeId(std::int32_t infinityParameter);

 protected:
  void Awake() override;
  void Start() override;
};
