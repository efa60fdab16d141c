// The per-frame stat work of a stage: the player's in-stage sheet is summed anew every frame
// from its layers and the additional stats of each equipped weapon.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/Stat/StatBase.h"

namespace {

// A sheet with every field set, floors in force, as a base layer looks.
StatBase FilledSheet(double scale, bool withFloor) {
  StatBase sheet;
  for (const StatIdInfo& info : kStatIdList) {
    const BigDouble raw = scale * (info.id % 97 + 1);
    sheet.SetStat(info.id,
                  withFloor ? StatValue(BigDouble(0.1), raw, info.id % 3 == 0) : StatValue(raw, false));
  }
  return sheet;
}

// Four weapons and their four extras, each bringing its own sheet of additional stats.
constexpr int kWeaponSheets = 8;

void BM_StageSheetSum(benchmark::State& state) {
  const StatBase base = FilledSheet(1.0, true);
  const StatBase node = FilledSheet(0.5, false);
  const StatBase overclock = FilledSheet(0.25, false);
  const StatBase commonModule = FilledSheet(2.0, false);
  std::vector<StatBase> weapons;
  weapons.reserve(kWeaponSheets);
  for (int i = 0; i < kWeaponSheets; ++i) weapons.push_back(FilledSheet(0.01 * (i + 1), false));

  for (auto _ : state) {
    StatBase extras;
    for (const StatBase& weapon : weapons) extras = extras + weapon;
    StatBase total = base + node + overclock + commonModule + extras;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_StageSheetSum);

void BM_OneSheetSum(benchmark::State& state) {
  const StatBase a = FilledSheet(1.0, true);
  const StatBase b = FilledSheet(0.5, false);
  for (auto _ : state) {
    StatBase total = a + b;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_OneSheetSum);

}  // namespace
