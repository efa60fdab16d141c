#pragma once
// The stage's run controller, as far as the characters, the spawners and the pickups need
// it: the run's outcome flags, its player, the run's currency and module totals, the sets
// of lying pickups and the boss-gauge notifications. One per stage scene.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/HalcyFramework/Base/ExistSceneSingleton.h"

#include "engine/core/Behaviour.h"

class PlayerCharacterBehaviour;

class IngameManager : public ExistSceneSingleton<IngameManager> {
 public:
  bool isWin = false;
  bool isGameOver = false;
  bool isWillWin = false;
  bool isWillGameOver = false;
  bool isWaitTime = false;
  engine::Ref<PlayerCharacterBehaviour> player;

  // Every run gets its own number; a pickup remembers the run it was dropped in, so one
  // left over from an ended run never credits a later one.
  std::uint32_t RunId() const { return runId_; }

  bool IsDecided() const { return isWin || isGameOver || isWillWin || isWillGameOver; }
  // Ignored once the run is decided (or about to be).
  void AddCurrency(CurrencyType type, int amount);
  // Also after the run is decided.
  void AddForceCurrency(CurrencyType type, int amount);
  void AddModuleToInventory(int moduleId, int amount);
  // One module of a benchmark drop group, dropped at a position; counted here until the
  // module pickups of the benchmark exist.
  void AddModuleBenchmark(int level, int dropId, engine::Vector3 position);
  int moduleBenchmarkDrops = 0;
  int lastModuleLevel = 0;
  std::int64_t Currency(CurrencyType type) const;
  int ModuleCount(int moduleId) const;

  // A lying pickup, filed by its currency: RAM, Cache, Script and Unknown are rare.
  void RegisterItemDrop(engine::Behaviour& item, CurrencyType type);
  void UnregisterItemDrop(engine::Behaviour& item);
  std::size_t RareItemCount() const { return rareItems_.size(); }
  std::size_t OrdinaryItemCount() const { return ordinaryItems_.size(); }

  void SetBossGauge(bool shown) { bossGaugeShown = shown; }
  void ResetBossGauge() { bossAppearTime = 0.0f; }
  void SetBossAppearTime(float seconds) { bossAppearTime = seconds; }
  // The boss (an enemy) arms the gauge and, in a sector, the win check.
  void SetAppearBoss(engine::Behaviour& boss);
  bool bossGaugeShown = false;
  float bossAppearTime = 0.0f;
  bool isAppearBoss = false;
  engine::Ref<engine::Behaviour> appearedBoss;

 protected:
  void Awake() override;

 private:
  static bool IsRare(CurrencyType type);

  std::uint32_t runId_ = 0;
  std::map<CurrencyType, std::int64_t> currency_;
  std::map<int, int> modules_;
  std::vector<engine::Ref<engine::Behaviour>> rareItems_;
  std::vector<engine::Ref<engine::Behaviour>> ordinaryItems_;
};
