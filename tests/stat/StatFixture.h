#pragma once
// Small stat-model fixtures: tables encoded through the record codec and served from memory,
// and a save manager over a fresh data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/DataTable/Rows/DataTable_Node.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/DataTable/Rows/DataTable_Weapon.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/StatId.h"
#include "tests/support/MemoryTables.h"
#include "tests/support/TempFolder.h"

// The rows of the five tables the player's layers read. Every stat id has a stat row with
// floor 0 and start value 0 unless a test changes it.
struct StatTables {
  std::vector<DataTable_Stat> stat;
  std::vector<DataTable_Node> node;
  std::vector<DataTable_Mode_Overclock> overclock;
  std::vector<DataTable_Module> module;
  std::vector<DataTable_Weapon> weapon;

  StatTables() : stat(EveryStatRow()) {}

  DataTable_Stat& Stat(int id) {
    for (auto& row : stat) {
      if (row.ID == id) return row;
    }
    stat.push_back(DataTable_Stat{});
    stat.back().ID = id;
    return stat.back();
  }
  void SetStat(int id, double minValue, double initial, bool isPercent = false) {
    DataTable_Stat& row = Stat(id);
    row.Min_Value = minValue;
    row.Initial_Data = initial;
    row.isPercent = isPercent;
  }
  void RemoveStat(int id) {
    std::erase_if(stat, [id](const DataTable_Stat& row) { return row.ID == id; });
  }

  void AddNode(int group, int id, NodeType type, int statId, float value) {
    DataTable_Node row;
    row.GroupID = group;
    row.ID = id;
    row.node_type = type;
    row.stat_ID = statId;
    row.stat_Value = value;
    node.push_back(row);
  }
  // Up to four (stat id, value) rewards; id 0 is an empty pair.
  void AddOverclock(int group, int id, std::vector<std::pair<int, double>> rewards) {
    DataTable_Mode_Overclock row;
    row.GroupID = group;
    row.ID = id;
    SetStatPairs(row, std::move(rewards));
    overclock.push_back(row);
  }
  void AddModule(int group, int id, AttackType type, std::vector<std::pair<int, double>> stats) {
    DataTable_Module row;
    row.GroupID = group;
    row.ID = id;
    row.attack_type = type;
    SetStatPairs(row, std::move(stats));
    module.push_back(row);
  }
  void AddWeapon(int id, int release, std::vector<std::pair<int, double>> stats) {
    DataTable_Weapon row;
    row.ID = id;
    row.Release = release;
    SetStatPairs(row, std::move(stats));
    weapon.push_back(row);
  }

  // A loader of its own over the encoded rows, taken as they are now.
  std::unique_ptr<DataTableLoader> Loader() const {
    return MemoryTableLoader({{"stat.bytes", EncodeRecord(stat)},
                              {"node.bytes", EncodeRecord(node)},
                              {"mode_overclock.bytes", EncodeRecord(overclock)},
                              {"module.bytes", EncodeRecord(module)},
                              {"weapon.bytes", EncodeRecord(weapon)}});
  }
};

inline SaveKey StatTestKey() { return *SaveKey::FromText("stat-test-key-01"); }

// A started save manager whose files live in a fresh data folder.
class SavesInTempFolder {
 public:
  SavesInTempFolder() {
    engine::DataFolder::SetOverride(folder.path());
    manager = std::make_unique<SaveDataManager>(StatTestKey());
    manager->Initialize();
  }
  ~SavesInTempFolder() { engine::DataFolder::SetOverride({}); }

  TempFolder folder;
  std::unique_ptr<SaveDataManager> manager;
};
