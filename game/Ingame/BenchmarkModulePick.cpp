/*
 * Picks a benchmark module at random, weighted by share. The table-driven entry point collects the
 * candidates of one drop group, sums share corrections over the player's unlocked weapon kinds,
 * and draws a number below the total weight. The total and the pick both go through Weights, so
 * they agree on every row's weight.
 */
#include "game/Ingame/BenchmarkModulePick.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/ExDataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Benchmark_ModuleGroup.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/Ingame/WeightedPick.h"
#include "game/Weapon/Kinds/WeaponKinds.h"

// A kind with no entry gets 0, so its rows keep their plain share.
std::int64_t BenchmarkShareCorrection::For(AttackType type) const {
  if (type == AttackType::Common) return common;
  for (const auto& [kind, share] : byKind_)
    if (kind == type) return share;
  return 0;
}

// Overwrites an existing entry, so each kind appears at most once. Common belongs in its own
// field, because For never searches this list for it.
void BenchmarkShareCorrection::Set(AttackType type, std::int64_t share) {
  for (auto& [kind, value] : byKind_)
    if (kind == type) {
      value = share;
      return;
    }
  byKind_.emplace_back(type, share);
}

namespace {
// Weights run parallel to rows, which lets a picked index lead straight back to its row. A share
// of 100 with a correction of 50 weighs 150.
std::vector<std::int64_t> Weights(const std::vector<BenchmarkModuleCandidate>& rows,
                                  const BenchmarkShareCorrection& correction) {
  std::vector<std::int64_t> w;
  w.reserve(rows.size());
  for (const auto& r : rows) w.push_back(r.share + correction.For(r.attackType));
  return w;
}
}  // namespace

std::int64_t BenchmarkModuleTotal(const std::vector<BenchmarkModuleCandidate>& rows,
                                  const BenchmarkShareCorrection& correction) {
  return WeightedTotal(Weights(rows, correction));
}

// The draw must come from a total over the same rows and correction; a negative index from the
// weighted pick becomes an empty result.
std::optional<std::int32_t> PickBenchmarkModule(const std::vector<BenchmarkModuleCandidate>& rows,
                                                const BenchmarkShareCorrection& correction,
                                                std::int64_t draw) {
  const int i = WeightedPickIndex(Weights(rows, correction), draw);
  if (i < 0) return std::nullopt;
  return rows[static_cast<std::size_t>(i)].moduleId;
}

std::optional<std::int32_t> PickBenchmarkModuleFromTables(int moduleDropId) {
  DataTableLoader& tables = DataTableLoader::instance();
  const auto& groups = tables.Mode_Benchmark_ModuleGroup();
  auto g = groups.find(moduleDropId);
  if (g == groups.end()) return std::nullopt;
  const auto& modules = tables.Module();
  std::vector<BenchmarkModuleCandidate> rows;
  rows.reserve(g->second.size());
  for (const auto& [id, row] : g->second) {
    BenchmarkModuleCandidate c{row->Module_ID, row->Share, AttackType::None};
    // The attack type comes from the module's first row. A module without rows keeps None and
    // remains a candidate.
    if (auto m = modules.find(row->Module_ID); m != modules.end() && !m->second.empty())
      c.attackType = m->second.begin()->second->attack_type;
    rows.push_back(c);
  }
  const StatBase& sheet = PlayerCharacterBehaviour::status();
  const auto& share = ExDataTableLoader::ExData_Module_Share_Correction();
  auto rowOf = [&share](AttackType t) -> const DataTable_Module_Share_Correction* {
    auto it = share.find(t);
    return it == share.end() ? nullptr : it->second.get();
  };
  BenchmarkShareCorrection c;
  for (const WeaponKind& kind : WeaponKinds()) {
    // A kind counts as unlocked when its stat is above zero; locked kinds, and kinds without a
    // correction row, add nothing.
    const bool on = (sheet.*kind.unlock).Value() > BigDouble::Zero;
    const DataTable_Module_Share_Correction* r = on ? rowOf(kind.type) : nullptr;
    if (!r) continue;
    // The common share accumulates over kinds, while a kind's own share is set once: two unlocked
    // kinds with 10 and 5 give Common rows 15 more.
    c.common += r->Share_Common;
    c.Set(kind.type, kind.share ? r->*kind.share : 0);
  }
  const std::int64_t total = BenchmarkModuleTotal(rows, c);
  // Range takes int bounds, so a larger total is capped before the cast. A total of zero or less
  // skips the random call and uses draw 0.
  const std::int64_t draw =
      total > 0 ? engine::Random::Range(0, static_cast<int>(std::min<std::int64_t>(total, 0x7fffffff))) : 0;
  return PickBenchmarkModule(rows, c, draw);
}
