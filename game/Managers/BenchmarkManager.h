#pragma once
// The benchmark mode of a stage scene: the wall starts at the smallest level of the
// benchmark table and descends in the player's descent duration.
#include <cstdint>
#include <optional>

#include "game/DataTable/Rows/DataTable_Mode_Benchmark.h"
#include "game/HalcyFramework/Base/ExistSceneSingleton.h"

class BenchmarkManager : public ExistSceneSingleton<BenchmarkManager> {
 public:
  std::int32_t _startModeId = 10;
  std::optional<DataTable_Mode_Benchmark> modeBenchmarkData;

  // The descent duration (module_benchmark_DescentDuration) of the player's summed layers.
  static float DescentDuration();

 protected:
  void Awake() override { CreateInstance(); }
  void Start() override;
};
