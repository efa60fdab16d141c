#include "game/Stat/PlayerStat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/DataTable/Rows/DataTable_Node.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/DataTable/Rows/DataTable_Weapon.h"
#include "game/SaveData/Records/Save_Module.h"
#include "game/SaveData/Records/Save_NodeData.h"
#include "game/SaveData/Records/Save_Overclock.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/StatBase.h"

namespace {

// The five corrosion stats 651..655 have no base value: their base fields stay at the
// default whatever the stat table holds, so they read no lower than the next layer's floor 0.
constexpr bool IsBaseStatId(int id) { return id < 651 || id > 655; }

// A stat-id column and its value column.
using StatPair = std::pair<std::int32_t, const BigDouble*>;

template <typename Row>
std::array<StatPair, 3> ModulePairs(const Row& row) {
  return {
      {{row.stat_ID_01, &row.stat_v_01}, {row.stat_ID_02, &row.stat_v_02}, {row.stat_ID_03, &row.stat_v_03}}};
}

template <typename Row>
std::array<StatPair, 4> OverclockPairs(const Row& row) {
  return {{{row.stat_ID_01, &row.stat_v_01},
           {row.stat_ID_02, &row.stat_v_02},
           {row.stat_ID_03, &row.stat_v_03},
           {row.stat_ID_04, &row.stat_v_04}}};
}

template <typename Row>
std::array<StatPair, 6> WeaponPairs(const Row& row) {
  return {{{row.stat_ID_01, &row.stat_v_01},
           {row.stat_ID_02, &row.stat_v_02},
           {row.stat_ID_03, &row.stat_v_03},
           {row.stat_ID_04, &row.stat_v_04},
           {row.stat_ID_05, &row.stat_v_05},
           {row.stat_ID_06, &row.stat_v_06}}};
}

StatSheet EmptySheet() { return std::make_shared<const StatBase>(); }

// The running engine's active scene. Every load builds a new scene with a new handle, and
// the scene is active before its objects wake, so a player waking in it sees the new load.
PlayerStat::ActiveScene EngineActiveScene() {
  engine::Engine* running = engine::Engine::TryCurrent();
  const engine::Scene* scene = running ? running->scenes().GetActiveScene() : nullptr;
  if (scene == nullptr) return {};
  return {scene->name(), static_cast<std::uint64_t>(static_cast<std::uint32_t>(scene->handle()))};
}

}  // namespace

PlayerStat::PlayerStat() : PlayerCharacterStat(EmptySheet()), OutgamePlayerCharacterStat(EmptySheet()) {}

PlayerStat::~PlayerStat() = default;

PlayerStat::PlayerStat(DataTableLoader& tables, SaveDataManager& saves) : PlayerStat() {
  tables_ = &tables;
  saves_ = &saves;
}

DataTableLoader& PlayerStat::Tables() const { return tables_ ? *tables_ : DataTableLoader::instance(); }

SaveDataManager& PlayerStat::Saves() const { return saves_ ? *saves_ : SaveDataManager::instance(); }

void PlayerStat::SetActiveSceneSource(ActiveSceneSource source) { activeScene_ = std::move(source); }

void PlayerStat::InitStatus(bool isForce) {
  const ActiveScene scene = activeScene_ ? activeScene_() : EngineActiveScene();
  if (isInitStatus && !isForce && !buildPending_ && scene.loadId == lastSceneLoadId) return;

  // Every layer is built before any is replaced: a row missing halfway leaves the previous
  // build whole instead of a mix of old and new layers, and the next call tries again.
  buildPending_ = true;
  BaseLayer base = BuildBase();
  StatSheet node = BuildNodeStat();
  StatSheet overclock = BuildOverclockStat();
  ModuleLayers modules = BuildModuleStat();

  initValues = std::move(base.initValues);
  stat_base = std::move(base.sheet);
  node_stat = std::move(node);
  overclock_stat = std::move(overclock);
  commonModule_stat = std::move(modules.common);
  outgameModule_stat = std::move(modules.outgame);
  lastSceneName = scene.name;
  lastSceneLoadId = scene.loadId;
  isInitStatus = true;
  buildPending_ = false;
}

void PlayerStat::UpdateOutgameStat() {
  InitStatus(true);
  weapon_stat = BuildWeaponStat();
  OutgamePlayerCharacterStat = std::make_shared<const StatBase>(
      *stat_base + *node_stat + *overclock_stat + *outgameModule_stat + *commonModule_stat + *weapon_stat);
}

void PlayerStat::LoadNodeStat() { node_stat = BuildNodeStat(); }

void PlayerStat::LoadOverclockStat() { overclock_stat = BuildOverclockStat(); }

void PlayerStat::LoadModuleStat() {
  ModuleLayers modules = BuildModuleStat();
  commonModule_stat = std::move(modules.common);
  outgameModule_stat = std::move(modules.outgame);
}

StatValue PlayerStat::GetInitialStatValue(int statID) const { return initValues.at(statID); }

StatValue PlayerStat::Contribution(int statID, const BigDouble& value) const {
  return StatValue(value, Tables().Stat().at(statID)->isPercent);
}

PlayerStat::BaseLayer PlayerStat::BuildBase() const {
  const auto& statTable = Tables().Stat();
  BaseLayer base;
  auto sheet = std::make_shared<StatBase>();
  for (const StatIdInfo& info : kStatIdList) {
    if (!IsBaseStatId(info.id)) continue;
    const DataTable_Stat& row = *statTable.at(info.id);
    const StatValue initial(row.Min_Value, row.Initial_Data, row.isPercent);
    base.initValues.insert_or_assign(info.id, initial);
    sheet->SetStat(info.id, initial);
  }
  base.sheet = std::move(sheet);
  return base;
}

StatSheet PlayerStat::BuildNodeStat() const {
  const auto& nodeTable = Tables().Node();
  auto sheet = std::make_shared<StatBase>();
  for (const auto& [groupId, entries] : Saves().Node()) {
    const auto* group = nodeTable.TryGet(groupId);
    if (group == nullptr) {
      engine::Log::Error(fmt::format("Node group not found: {}", groupId));
      continue;
    }
    // The group's first row decides: a toggle's levels count only while it is switched on.
    const bool isToggle = !group->empty() && group->front().second->node_type == NodeType::toggle;
    for (const Save_NodeData& entry : entries) {
      if (isToggle && entry.nodeEnabled < 1) continue;
      const auto* row = group->TryGet(entry.dataId);
      if (row == nullptr) {
        engine::Log::Error(fmt::format("Node not found: {} in group {}", entry.dataId, groupId));
        continue;
      }
      // Each saved entry is one bought level and adds that level's own value once.
      sheet->AddStat((*row)->stat_ID, Contribution((*row)->stat_ID, BigDouble((*row)->stat_Value)));
    }
  }
  return sheet;
}

void PlayerStat::TestLoadNodeStat(const OrderedMap<std::int32_t, std::int32_t>& nodes) {
  const auto& nodeTable = Tables().Node();
  auto sheet = std::make_shared<StatBase>();
  for (const auto& [groupId, nodeId] : nodes) {
    std::vector<const DataTable_Node*> rows;
    for (const auto& [id, row] : nodeTable.at(groupId)) rows.push_back(row.get());
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->ID < b->ID; });
    float runningSum = 0.0f;
    for (const DataTable_Node* row : rows) {
      sheet->AddStat(row->stat_ID, Contribution(row->stat_ID, BigDouble(row->stat_Value)));
      runningSum += row->stat_Value;
      if (row->ID == nodeId) {
        // The sum in the game's general float text (0.1 + 0.2 + 0.4 reads "0.7", not "0.70000005").
        engine::Log::Info(fmt::format("Added Node Stat : [ID:{}]-[Value:{}]", row->stat_ID,
                                      engine::FormatFloat(runningSum)));
        break;
      }
    }
  }
  node_stat = std::move(sheet);
}

StatSheet PlayerStat::BuildOverclockStat() const {
  const auto& overclockTable = Tables().Mode_Overclock();
  auto sheet = std::make_shared<StatBase>();
  for (const auto& [groupId, cleared] : Saves().Overclock()) {
    const auto* group = overclockTable.TryGet(groupId);
    for (const Save_Overclock& entry : cleared) {
      // The group comes from the map key; the entry's own groupId is not trusted.
      const auto* row = group ? group->TryGet(entry.dataId) : nullptr;
      if (row == nullptr) {
        // A level dropped from the table must not block every later build.
        engine::Log::Error(
            fmt::format("[PlayerStat] Overclock level not found: {} in group {}", entry.dataId, groupId));
        continue;
      }
      for (const auto& [statId, value] : OverclockPairs(**row)) {
        if (statId > 0) sheet->AddStat(statId, Contribution(statId, *value));
      }
    }
  }
  return sheet;
}

PlayerStat::ModuleLayers PlayerStat::BuildModuleStat() const {
  const auto& moduleTable = Tables().Module();
  const auto& statTable = Tables().Stat();
  auto common = std::make_shared<StatBase>();
  auto outgame = std::make_shared<StatBase>();
  SaveDataManager& saves = Saves();
  for (const auto& module : saves.GetEquippedModules(saves.GetModulePageIndex())) {
    if (!module) continue;
    const auto* group = moduleTable.TryGet(module->groupId);
    const auto* row = group ? group->TryGet(module->dataId) : nullptr;
    if (row == nullptr) {
      // A module dropped from the table must not block every later build.
      engine::Log::Error(
          fmt::format("[PlayerStat] Module not found: {} in group {}", module->dataId, module->groupId));
      continue;
    }
    const DataTable_Module& data = **row;
    if (data.attack_type == AttackType::None) continue;
    StatBase& target = data.attack_type == AttackType::Common ? *common : *outgame;
    for (const auto& [statId, value] : ModulePairs(data)) {
      const auto* statRow = statId > 0 ? statTable.TryGet(statId) : nullptr;
      if (statRow != nullptr) target.AddStat(statId, StatValue(*value, (*statRow)->isPercent));
    }
  }
  return {std::move(common), std::move(outgame)};
}

StatSheet PlayerStat::BuildWeaponStat() const {
  auto sheet = std::make_shared<StatBase>();
  // Every row counts, released or not, unlocked or not.
  for (const auto& [id, row] : Tables().Weapon()) {
    for (const auto& [statId, value] : WeaponPairs(*row)) {
      if (statId > 0) sheet->AddStat(statId, Contribution(statId, *value));
    }
  }
  return sheet;
}
