/*
 * Derives lookups from the loader's tables, each built on first call and then kept. A method fills
 * a local map and moves it into its member last, so a throw midway stores nothing and the next
 * call starts over. Reading a source table through tables_ may load it first. A finished lookup is
 * returned as it stands, so it still reflects the table it was built from after the loader has
 * replaced that table.
 */
#include "game/DataTable/ExDataLookups.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "game/DataTable/Rows/DataTable_EnemyUpgrade.h"
#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/DataTable/Rows/DataTable_Module_Share_Correction.h"
#include "game/DataTable/Rows/DataTable_Node.h"
#include "game/DataTable/Rows/DataTable_Resource_Packing.h"
#include "game/DataTable/Rows/DataTable_Tutorial.h"


namespace {

// The group's rows, stably sorted by a column.
template <typename Row, typename Key>
std::vector<DataTableRow<Row>> SortedRows(const OrderedMap<std::int32_t, DataTableRow<Row>>& group, Key key) {
  // Copies the row pointers, so sorting leaves the table itself in file order and the rows stay
  // shared.
  std::vector<DataTableRow<Row>> rows;
  rows.reserve(group.size());
  for (const auto& [id, row] : group) rows.push_back(row);
  // Rows with equal keys keep their file order, which matters for tutorial pages with the same
  // number.
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
  return rows;
}

template <typename Map, typename K, typename V>
void AddUnique(Map& map, const K& key, V&& value, std::string_view lookup) {
  try {
    map.Add(key, std::forward<V>(value));
  } catch (const std::invalid_argument& e) {
    // Puts the lookup's name in front of the map's duplicate-key message, which cannot know which
    // lookup was being built.
    throw std::invalid_argument(fmt::format("{}: {}", lookup, e.what()));
  }
}

}  // namespace

const ExDataLookups::NodeMinMax& ExDataLookups::ExData_NodeMinMaxIDByGroupId() {
  if (!nodeMinMax_) {
    NodeMinMax built;
    for (const auto& [groupId, group] : tables_.Node()) {
      const auto rows = SortedRows(group, [](const DataTable_Node& r) { return r.ID; });
      // front() and back() need at least one row, which holds because a group exists only once a
      // row was added. IDs 30, 10, 20 give the pair (10, 30).
      built.Add(groupId, std::make_pair(rows.front()->ID, rows.back()->ID));
    }
    nodeMinMax_ = std::move(built);
  }
  return *nodeMinMax_;
}

const ExDataLookups::ModuleLevels& ExDataLookups::ExData_ModuleMinMaxIDByGroupId() {
  if (!moduleLevels_) {
    ModuleLevels built;
    for (const auto& [groupId, group] : tables_.Module()) {
      built.Add(groupId, SortedRows(group, [](const DataTable_Module& r) { return r.ID; }));
    }
    moduleLevels_ = std::move(built);
  }
  return *moduleLevels_;
}

const ExDataLookups::ExtraStagePhases& ExDataLookups::ExData_Mode_ExtraStage() {
  if (!extraStage_) {
    ExtraStagePhases built;
    for (const auto& [groupId, group] : tables_.Mode_ExtraStage()) {
      built.Add(groupId, SortedRows(group, [](const DataTable_Mode_ExtraStage& r) { return r.ID; }));
    }
    extraStage_ = std::move(built);
  }
  return *extraStage_;
}

const ExDataLookups::CurrencyByType& ExDataLookups::ExData_Currency() {
  if (!currency_) {
    CurrencyByType built;
    for (const auto& [id, row] : tables_.Currency())
      AddUnique(built, row->Currency_Type, row, "ExData_Currency");
    currency_ = std::move(built);
  }
  return *currency_;
}

const ExDataLookups::UpgradeByKind& ExDataLookups::ExData_EnemyUpgrade() {
  if (!enemyUpgrade_) {
    UpgradeByKind built;
    for (const auto& [id, row] : tables_.EnemyUpgrade())
      AddUnique(built, row->Enemy_Upgrade, row, "ExData_EnemyUpgrade");
    enemyUpgrade_ = std::move(built);
  }
  return *enemyUpgrade_;
}

const ExDataLookups::ShareByWeapon& ExDataLookups::ExData_Module_Share_Correction() {
  if (!shareCorrection_) {
    ShareByWeapon built;
    // The first row in file order wins for a weapon type; later ones are passed over, where the
    // currency and upgrade lookups throw.
    for (const auto& [id, row] : tables_.Module_Share_Correction()) built.try_emplace(row->Weapon_Type, row);
    shareCorrection_ = std::move(built);
  }
  return *shareCorrection_;
}

const ExDataLookups::TutorialPages& ExDataLookups::ExData_Tutorial() {
  if (!tutorial_) {
    TutorialPages built;
    for (const auto& [groupId, group] : tables_.Tutorial()) {
      // The group's first row in file order decides the node for the whole group, whatever its
      // page number.
      const std::int32_t nodeId = group.front().second->node_ID;
      // Groups without a positive node ID get no entry. Two groups naming the same node make
      // AddUnique throw.
      if (nodeId < 1) continue;
      AddUnique(built, nodeId, SortedRows(group, [](const DataTable_Tutorial& r) { return r.page; }),
                "ExData_Tutorial");
    }
    tutorial_ = std::move(built);
  }
  return *tutorial_;
}

// Turns thresholds into one entry per amount. Rows of 5 worth 2, 10 worth 5 and 20 worth 10 give 0
// to 4 the value 1, 5 to 9 the value 2, 10 to 19 the value 5, and 20 the value 10. Larger amounts
// have no entry; maxResourceSpawnCount_ marks the end.
const ExDataLookups::PackingByAmount& ExDataLookups::ExData_Resource_Packing() {
  if (!resourcePacking_) {
    PackingByAmount built;
    std::int32_t maxCount = 0;
    std::vector<DataTableRow<DataTable_Resource_Packing>> rows;
    for (const auto& [id, row] : tables_.Resource_Packing()) rows.push_back(row);
    // The bands below rely on ascending thresholds, since each one ends where the next row starts.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return a->Resource_SpawnCount < b->Resource_SpawnCount;
    });
    if (rows.empty()) {
      // No bands at all: every amount drops as items of 1 (amount 0 is the fallback key).
      built.Add(0, 1);
    } else {
      for (std::int32_t amount = 0; amount < rows.front()->Resource_SpawnCount; ++amount)
        built.Add(amount, 1);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        if (i + 1 < rows.size()) {
          const std::int32_t end = rows[i + 1]->Resource_SpawnCount;
          // With two equal thresholds the earlier row's range is empty, so the later row in file
          // order supplies the value.
          for (std::int32_t amount = row.Resource_SpawnCount; amount < end; ++amount) {
            built.insert_or_assign(amount, row.Resource_ValuePerUnit);
          }
        } else {
          // The last row has no upper bound to fill towards, so it gets just its own threshold as
          // a key.
          built.insert_or_assign(row.Resource_SpawnCount, row.Resource_ValuePerUnit);
          maxCount = row.Resource_SpawnCount;
        }
      }
    }
    resourcePacking_ = std::move(built);
    // Set together with the map, so call this method before relying on it; it is 0 when the table
    // has no rows.
    maxResourceSpawnCount_ = maxCount;
  }
  return *resourcePacking_;
}
