// A full rebuild of the player's layers and the menu sheet, as the node scene's screens ask
// for on each of their events, over tables and saves of the shipped game's size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/DataTable/Rows/DataTable_Node.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/DataTable/Rows/DataTable_Weapon.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveGroup.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatId.h"

namespace {

// The table builder and the save filler share these counts, so the ids stored in the save have
// matching rows. They give 72 x 5 = 360 node rows, 8 x 5 = 40 overclock rows and 40 x 5 = 200
// module rows.
constexpr int kNodeGroups = 72;
constexpr int kLevelsPerGroup = 5;
constexpr int kOverclockGroups = 8;
constexpr int kOverclockLevels = 5;
constexpr int kModuleGroups = 40;
constexpr int kModuleLevels = 5;

// Wraps the index round the stat list, so callers can pass any product of loop counters and still
// get a listed id; kStatCount itself gives the first entry again.
int StatIdAt(int i) { return kStatIdList[static_cast<std::size_t>(i) % kStatCount].id; }

// Encodes generated rows to bytes in memory, so the loader decodes them as it would a file. The
// keys are bare file names, because the byte source below strips the folders from an address
// before looking it up.
std::map<std::string, std::vector<std::uint8_t>> TableFiles() {
  std::vector<DataTable_Stat> stat;
  for (const StatIdInfo& info : kStatIdList) {
    DataTable_Stat row;
    row.ID = info.id;
    row.Min_Value = 0.0;
    row.Initial_Data = 1.0;
    row.isPercent = info.id % 3 == 0;
    stat.push_back(row);
  }
  std::vector<DataTable_Node> node;
  for (int g = 0; g < kNodeGroups; ++g) {
    for (int l = 0; l < kLevelsPerGroup; ++l) {
      DataTable_Node row;
      row.GroupID = 1000 + g;
      // Group 1003, level 2 becomes 100302. The save filler repeats this formula, so the two must
      // change together.
      row.ID = (1000 + g) * 100 + l;
      // One group in four is a toggle, 18 of the 72, so both node types are present.
      row.node_type = g % 4 == 0 ? NodeType::toggle : NodeType::stat;
      row.stat_ID = StatIdAt(g);
      row.stat_Value = 0.5f * static_cast<float>(l + 1);
      node.push_back(row);
    }
  }
  std::vector<DataTable_Mode_Overclock> overclock;
  for (int g = 0; g < kOverclockGroups; ++g) {
    for (int l = 0; l < kOverclockLevels; ++l) {
      DataTable_Mode_Overclock row;
      row.GroupID = g + 1;
      row.ID = l + 1;
      // The factors 7 and 11 spread the two stats apart: g = 2, l = 3 picks list entries 17 and
      // 25.
      row.stat_ID_01 = StatIdAt(g * 7 + l);
      row.stat_v_01 = 0.1;
      row.stat_ID_03 = StatIdAt(g * 11 + l);
      row.stat_v_03 = 2.0;
      overclock.push_back(row);
    }
  }
  std::vector<DataTable_Module> module;
  for (int g = 0; g < kModuleGroups; ++g) {
    for (int l = 0; l < kModuleLevels; ++l) {
      DataTable_Module row;
      row.GroupID = g + 1;
      row.ID = l + 1;
      // Cycles through the values 10, 20, 30, 40 and 50, then starts again at group index 5.
      row.attack_type = static_cast<AttackType>(10 * (g % 5 + 1));
      row.stat_ID_01 = StatIdAt(g);
      row.stat_v_01 = 1.0;
      row.stat_ID_02 = StatIdAt(g + 50);
      row.stat_v_02 = 0.25;
      module.push_back(row);
    }
  }
  std::vector<DataTable_Weapon> weapon;
  for (int w = 1; w <= 8; ++w) {
    DataTable_Weapon row;
    row.ID = w * 10;
    row.stat_ID_01 = StatIdAt(w * 3);
    row.stat_v_01 = 1.0;
    row.stat_ID_02 = StatIdAt(w * 5);
    row.stat_v_02 = 2.0;
    weapon.push_back(row);
  }
  return {{"stat.bytes", EncodeRecord(stat)},
          {"node.bytes", EncodeRecord(node)},
          {"mode_overclock.bytes", EncodeRecord(overclock)},
          {"module.bytes", EncodeRecord(module)},
          {"weapon.bytes", EncodeRecord(weapon)}};
}

void BM_PlayerStatFullRebuild(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  // The random suffix keeps two runs at the same time out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("halcy_stat_bench_" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(folder);
  // Set before the save manager is built, so what it keeps in the data folder goes to the
  // temporary one.
  engine::DataFolder::SetOverride(folder);
  {
    auto files = std::make_shared<std::map<std::string, std::vector<std::uint8_t>>>(TableFiles());
    // The lambda holds its own share of the map, so the bytes live as long as the loader keeps the
    // function.
    DataTableLoader tables([files](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
      // Takes what follows the last slash. Without a slash, rfind returns npos and adding 1 wraps
      // to 0, which keeps the whole address.
      const auto it = files->find(std::string(address.substr(address.rfind('/') + 1)));
      if (it == files->end()) return std::nullopt;
      return it->second;
    });
    SaveDataManager saves(*SaveKey::FromText("bench-key-012345"));
    saves.Initialize();
    // Most of the tree bought, every overclock level cleared, a full page of modules.
    for (int g = 0; g < kNodeGroups; ++g) {
      auto& list = saves.Node()[1000 + g];
      // Stops one short: levels 0 to 3 are bought and the fifth is left.
      for (int l = 0; l < kLevelsPerGroup - 1; ++l) list.push_back({1000 + g, (1000 + g) * 100 + l, 1, 0});
    }
    for (int g = 1; g <= kOverclockGroups; ++g) {
      for (int l = 1; l <= kOverclockLevels; ++l) saves.Overclock()[g].push_back({g, l});
    }
    for (int slot = 1; slot <= 9; ++slot) {
      // Slot 1 passes 2 and 3, slot 9 passes 5 and 27, which stay within the module rows' ids (1
      // to 5) and groups (1 to 40). The returned id is used just when the add succeeded.
      const auto [ok, id] = saves.AddModuleWithHavedId(slot % kModuleLevels + 1, slot * 3);
      if (ok) saves.EquipModule(id, slot, 0);
    }

    PlayerStat stat(tables, saves);
    for (auto _ : state) {
      stat.UpdateOutgameStat();
      benchmark::DoNotOptimize(stat.OutgamePlayerCharacterStat.get());
    }
  }
  // The inner block has closed by now, so the stat object, the saves and the loader are gone
  // before their folder is let go and deleted.
  engine::DataFolder::SetOverride({});
  std::error_code ignored;
  // The error_code overload keeps a failed delete from throwing out of the benchmark.
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_PlayerStatFullRebuild);

}  // namespace
