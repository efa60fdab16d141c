#pragma once
// The eight lookups derived from one DataTableLoader's tables, each built on first use and
// kept. A lookup is published only once it is complete: a build that fails (a duplicate key,
// a table that does not decode) stores nothing, so every access fails loudly until the data
// is fixed instead of serving a half-filled lookup.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Enum/AttackType.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Enum/EnemyUpgrade.h"

class ExDataLookups {
 public:
  using NodeMinMax = OrderedMap<std::int32_t, std::pair<std::int32_t, std::int32_t>>;
  using ModuleLevels = OrderedMap<std::int32_t, std::vector<DataTableRow<DataTable_Module>>>;
  using CurrencyByType = OrderedMap<CurrencyType, DataTableRow<DataTable_Currency>>;
  using UpgradeByKind = OrderedMap<EnemyUpgrade, DataTableRow<DataTable_EnemyUpgrade>>;
  using PackingByAmount = OrderedMap<std::int32_t, std::int32_t>;
  using ShareByWeapon = OrderedMap<AttackType, DataTableRow<DataTable_Module_Share_Correction>>;
  using ExtraStagePhases = OrderedMap<std::int32_t, std::vector<DataTableRow<DataTable_Mode_ExtraStage>>>;
  using TutorialPages = OrderedMap<std::int32_t, std::vector<DataTableRow<DataTable_Tutorial>>>;

  explicit ExDataLookups(DataTableLoader& tables) : tables_(tables) {}

  // Node GroupID -> (smallest ID, largest ID) of its rows.
  const NodeMinMax& ExData_NodeMinMaxIDByGroupId();
  // Module GroupID -> its rows in ascending ID order (the module's levels).
  const ModuleLevels& ExData_ModuleMinMaxIDByGroupId();
  // Currency_Type -> its row; a repeated kind fails the build.
  const CurrencyByType& ExData_Currency();
  // Enemy_Upgrade -> its row; a repeated kind fails the build.
  const UpgradeByKind& ExData_EnemyUpgrade();
  // Every amount 0..MaxResourceSpawnCount -> the value one dropped item carries.
  const PackingByAmount& ExData_Resource_Packing();
  // The largest key of ExData_Resource_Packing(); 0 until that lookup is built.
  std::int32_t MaxResourceSpawnCount() const { return maxResourceSpawnCount_; }
  // Weapon_Type -> the first row of that kind in file order.
  const ShareByWeapon& ExData_Module_Share_Correction();
  // Extra-stage GroupID -> its phase rows in ascending ID order.
  const ExtraStagePhases& ExData_Mode_ExtraStage();
  // node_ID of a group's first row (groups below 1 left out) -> the group's rows by page.
  const TutorialPages& ExData_Tutorial();

 private:
  DataTableLoader& tables_;
  std::optional<NodeMinMax> nodeMinMax_;
  std::optional<ModuleLevels> moduleLevels_;
  std::optional<CurrencyByType> currency_;
  std::optional<UpgradeByKind> enemyUpgrade_;
  std::int32_t maxResourceSpawnCount_ = 0;
  std::optional<PackingByAmount> resourcePacking_;
  std::optional<ShareByWeapon> shareCorrection_;
  std::optional<ExtraStagePhases> extraStage_;
  std::optional<TutorialPages> tutorial_;
};
