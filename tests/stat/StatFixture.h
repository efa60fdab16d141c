#pragma once
// Small stat-model fixtures: tables encoded through the record codec and served from memory,
// and a save manager over a fresh data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/StatId.h"

inline void SetPair(std::int32_t& id, BigDouble& value, const std::pair<int, double>& pair) {
  id = pair.first;
  value = pair.second;
}

// The rows of the five tables the player's layers read. Every stat id has a stat row with
// floor 0 and start value 0 unless a test changes it.
struct StatTables {
  std::vector<DataTable_Stat> stat;
  std::vector<DataTable_Node> node;
  std::vector<DataTable_Mode_Overclock> overclock;
  std::vector<DataTable_Module> module;
  std::vector<DataTable_Weapon> weapon;

  StatTables() {
    for (const StatIdInfo& info : kStatIdList) {
      DataTable_Stat row;
      row.ID = info.id;
      row.stat = std::string(info.name);
      stat.push_back(row);
    }
  }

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
    rewards.resize(4);
    SetPair(row.stat_ID_01, row.stat_v_01, rewards[0]);
    SetPair(row.stat_ID_02, row.stat_v_02, rewards[1]);
    SetPair(row.stat_ID_03, row.stat_v_03, rewards[2]);
    SetPair(row.stat_ID_04, row.stat_v_04, rewards[3]);
    overclock.push_back(row);
  }
  void AddModule(int group, int id, AttackType type, std::vector<std::pair<int, double>> stats) {
    DataTable_Module row;
    row.GroupID = group;
    row.ID = id;
    row.attack_type = type;
    stats.resize(3);
    SetPair(row.stat_ID_01, row.stat_v_01, stats[0]);
    SetPair(row.stat_ID_02, row.stat_v_02, stats[1]);
    SetPair(row.stat_ID_03, row.stat_v_03, stats[2]);
    module.push_back(row);
  }
  void AddWeapon(int id, int release, std::vector<std::pair<int, double>> stats) {
    DataTable_Weapon row;
    row.ID = id;
    row.Release = release;
    stats.resize(6);
    SetPair(row.stat_ID_01, row.stat_v_01, stats[0]);
    SetPair(row.stat_ID_02, row.stat_v_02, stats[1]);
    SetPair(row.stat_ID_03, row.stat_v_03, stats[2]);
    SetPair(row.stat_ID_04, row.stat_v_04, stats[3]);
    SetPair(row.stat_ID_05, row.stat_v_05, stats[4]);
    SetPair(row.stat_ID_06, row.stat_v_06, stats[5]);
    weapon.push_back(row);
  }

  // A loader of its own over the encoded rows, taken as they are now.
  std::unique_ptr<DataTableLoader> Loader() const {
    auto files = std::make_shared<std::map<std::string, std::vector<std::uint8_t>>>(Files());
    return std::make_unique<DataTableLoader>(
        [files](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
          const std::string name(address.substr(address.rfind('/') + 1));
          const auto it = files->find(name);
          if (it == files->end()) return std::nullopt;
          return it->second;
        });
  }

 private:
  std::map<std::string, std::vector<std::uint8_t>> Files() const {
    return {{"stat.bytes", EncodeRecord(stat)},
            {"node.bytes", EncodeRecord(node)},
            {"mode_overclock.bytes", EncodeRecord(overclock)},
            {"module.bytes", EncodeRecord(module)},
            {"weapon.bytes", EncodeRecord(weapon)}};
  }
};

// A fresh data folder, removed afterwards.
class TempDataFolder {
 public:
  TempDataFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("halcy_stat_" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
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

  TempDataFolder folder;
  std::unique_ptr<SaveDataManager> manager;
};
