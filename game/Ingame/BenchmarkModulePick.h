#pragma once
// Which module a benchmark drop group hands out: each row of the group weighs its share plus
// a correction for the module's attack kind, counted only for the weapon kinds the player has
// unlocked. The draw is the shared weighted pick (a total of 0 takes the first row).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/DataTable/Enum/AttackType.h"

struct BenchmarkModuleCandidate {
  std::int32_t moduleId = 0;
  std::int64_t share = 0;
  AttackType attackType = AttackType::None;
};

// The corrections by weapon kind, each present only when that weapon is unlocked.
struct BenchmarkShareCorrection {
  // Share_Common of each unlocked weapon kind's correction row, summed.
  std::int64_t common = 0;
  // The correction of a module for one weapon kind: `common` for Common modules, else the
  // kind's own share (0 for a kind not set).
  std::int64_t For(AttackType type) const;
  void Set(AttackType type, std::int64_t share);

 private:
  std::vector<std::pair<AttackType, std::int64_t>> byKind_;
};

// The pick for a draw; nothing for an empty group. `draw` is in [0, total) (0 when total is 0).
std::optional<std::int32_t> PickBenchmarkModule(const std::vector<BenchmarkModuleCandidate>& rows,
                                                const BenchmarkShareCorrection& correction,
                                                std::int64_t draw);
std::int64_t BenchmarkModuleTotal(const std::vector<BenchmarkModuleCandidate>& rows,
                                  const BenchmarkShareCorrection& correction);

// The same over the process's tables and the player's in-stage sheet, with a random draw.
std::optional<std::int32_t> PickBenchmarkModuleFromTables(int moduleDropId);
