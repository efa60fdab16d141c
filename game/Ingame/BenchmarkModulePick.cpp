#include "game/Ingame/BenchmarkModulePick.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/ExDataTableLoader.h"
#include "game/Ingame/WeightedPick.h"

std::int64_t BenchmarkShareCorrection::For(AttackType type) const {
  switch (type) {
    case AttackType::Common: return common;
    case AttackType::Projectile: return projectile;
    case AttackType::Explosion: return explosion;
    case AttackType::Corrosion: return corrosion;
    case AttackType::Electric: return electric;
    case AttackType::None: break;
  }
  return 0;
}

namespace {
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
  const std::pair<AttackType, bool> unlocked[] = {
      {AttackType::Projectile, sheet.unlock_weapon_projectile.Value() > BigDouble::Zero},
      {AttackType::Explosion, sheet.unlock_weapon_explosion.Value() > BigDouble::Zero},
      {AttackType::Corrosion, sheet.unlock_weapon_corrosion.Value() > BigDouble::Zero},
      {AttackType::Electric, sheet.unlock_weapon_electric.Value() > BigDouble::Zero}};
  for (const auto& [type, on] : unlocked) {
    const DataTable_Module_Share_Correction* r = on ? rowOf(type) : nullptr;
    if (!r) continue;
    c.common += r->Share_Common;
    switch (type) {
      case AttackType::Projectile: c.projectile = r->Share_Projectile; break;
      case AttackType::Explosion: c.explosion = r->Share_Explosion; break;
      case AttackType::Corrosion: c.corrosion = r->Share_Corrosion; break;
      case AttackType::Electric: c.electric = r->Share_Electric; break;
      default: break;
    }
  }
  const std::int64_t total = BenchmarkModuleTotal(rows, c);
  const std::int64_t draw =
      total > 0 ? engine::Random::Range(0, static_cast<int>(std::min<std::int64_t>(total, 0x7fffffff))) : 0;
  return PickBenchmarkModule(rows, c, draw);
}
