#pragma once
// The player's stat layers: base values from the stat table, bought node levels, cleared
// overclock levels, equipped common and weapon modules, and the weapon rows' stat columns,
// each a complete stat sheet; plus the two summed sheets the game reads,
// PlayerCharacterStat (the stage in progress, written by the player character) and
// OutgamePlayerCharacterStat (the node scene's screens, written by UpdateOutgameStat).
//
// Sheets are built once and then only read. A rebuild makes every new sheet first and swaps
// the references only when all of them were built, so a failed build leaves the previous
// layers whole; a holder of an older sheet goes on reading it.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "game/DataTable/Format/OrderedMap.h"
#include "game/HalcyFramework/Base/Singleton.h"
#include "game/HalcyFramework/Utils/BigDoubleFwd.h"
#include "game/Stat/StatSheet.h"

class DataTableLoader;
class SaveDataManager;

// The process-wide layers are Singleton<PlayerStat>::instance(), over the process's tables
// and saves.
class PlayerStat : public Singleton<PlayerStat> {
 public:
  // What the stat layers need to know of the scene system: the active scene's name and a
  // number that changes with every scene load, a reload of the same scene included.
  struct ActiveScene {
    std::string name;
    std::uint64_t loadId = 0;
  };
  using ActiveSceneSource = std::function<ActiveScene()>;

  // Layers over the process's tables and saves, or over given ones (tools and tests).
  PlayerStat();
  PlayerStat(DataTableLoader& tables, SaveDataManager& saves);
  PlayerStat(const PlayerStat&) = delete;
  PlayerStat& operator=(const PlayerStat&) = delete;
  ~PlayerStat();

  // Replaces the running engine's active scene (tools and tests). Without an engine and
  // without a source every call counts as the same scene.
  void SetActiveSceneSource(ActiveSceneSource source);

  // Builds initValues and every layer but the weapon layer. Not forced, it does nothing
  // when the layers were built since the last scene load: the stage's own repeated calls
  // (player creation, benchmark start) share one build, while every new load rebuilds, so a
  // reward earned on a result screen counts in the next stage even in a scene of the same
  // name. A failed build changes nothing and the next call tries again.
  void InitStatus(bool isForce);
  // Forced InitStatus, the weapon layer, then the out-of-stage sum of all six layers.
  void UpdateOutgameStat();

  // Each rebuilds its layer(s) from the saves and swaps them in.
  void LoadNodeStat();
  void LoadOverclockStat();
  void LoadModuleStat();
  // The node layer from a map of group id -> node level id instead of the save: every level
  // of the group up to the given one (or all of them when the group lacks it).
  void TestLoadNodeStat(const OrderedMap<std::int32_t, std::int32_t>& nodes);

  // The base value of a stat id as built from its stat-table row; throws std::out_of_range
  // for an id that has none.
  StatValue GetInitialStatValue(int statID) const;

  const StatSheet& Stat_Base() const { return stat_base; }
  const StatSheet& Node_Stat() const { return node_stat; }
  const StatSheet& Overclock_Stat() const { return overclock_stat; }
  const StatSheet& CommonModule_Stat() const { return commonModule_stat; }
  const StatSheet& OutgameModule_Stat() const { return outgameModule_stat; }
  const StatSheet& Weapon_Stat() const { return weapon_stat; }
  void Stat_Base(StatSheet sheet) { stat_base = std::move(sheet); }
  void Node_Stat(StatSheet sheet) { node_stat = std::move(sheet); }
  void Overclock_Stat(StatSheet sheet) { overclock_stat = std::move(sheet); }
  void CommonModule_Stat(StatSheet sheet) { commonModule_stat = std::move(sheet); }
  void OutgameModule_Stat(StatSheet sheet) { outgameModule_stat = std::move(sheet); }
  void Weapon_Stat(StatSheet sheet) { weapon_stat = std::move(sheet); }

  bool IsInitStatus() const { return isInitStatus; }
  const std::string& LastSceneName() const { return lastSceneName; }

  // The in-stage sheet; the player character writes it, nothing here computes it.
  StatSheet PlayerCharacterStat;
  // The out-of-stage sheet, replaced by UpdateOutgameStat.
  StatSheet OutgamePlayerCharacterStat;

 private:
  struct BaseLayer {
    OrderedMap<std::int32_t, StatValue> initValues;
    StatSheet sheet;
  };
  struct ModuleLayers {
    StatSheet common;
    StatSheet outgame;
  };

  DataTableLoader& Tables() const;
  SaveDataManager& Saves() const;

  BaseLayer BuildBase() const;
  StatSheet BuildNodeStat() const;
  StatSheet BuildOverclockStat() const;
  ModuleLayers BuildModuleStat() const;
  StatSheet BuildWeaponStat() const;
  // The stat value a non-base layer adds: raw value, percentage flag from the stat table
  // (throws when the id has no row), no floor in force.
  StatValue Contribution(int statID, const BigDouble& value) const;

  DataTableLoader* tables_ = nullptr;  // null: the process's loader
  SaveDataManager* saves_ = nullptr;   // null: the process's save manager
  ActiveSceneSource activeScene_;

  OrderedMap<std::int32_t, StatValue> initValues;
  StatSheet stat_base;
  StatSheet node_stat;
  StatSheet overclock_stat;
  StatSheet commonModule_stat;
  StatSheet outgameModule_stat;
  StatSheet weapon_stat;
  bool isInitStatus = false;
  std::string lastSceneName;
  std::uint64_t lastSceneLoadId = 0;
  bool buildPending_ = false;  // the last build failed: rebuild on the next call
};
