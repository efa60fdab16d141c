#pragma once
// DataMiningManager: the process-wide idle converter from deposited Bit to claimable Cache.
// Made by the start-up routine and kept across scene loads, it mines every frame in every
// scene from the out-of-game stat sheet's rates, catches up on the time the game was closed
// when it loads its record, and saves that record every 300 s of scaled time and when the
// application pauses, loses focus, quits or the manager goes.
//
//   DataMiningManager::instance()->InitManager();        // start-up
//   DataMiningManager::instance()->DepositHoldOnePercent();
//   DataMiningManager::instance()->ClaimCache();
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/runtime/DateTime.h"
#include "game/DataMining/DataMiningLedger.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"

class DataMiningManager : public SceneSingleton<DataMiningManager> {
 public:
  static constexpr double AUTOSAVE_SECONDS = 300.0;

  engine::Event<> OnStatsUpdated;
  engine::Event<> OnCapacityUpdated;
  engine::Event<> OnConversionUpdated;
  engine::Event<> OnCacheUpdated;

  double HoldDepositPercent = 0.01;

  // The wall clock the catch-up and the saved time read; tests replace it.
  static engine::DateTime (*UtcNow)();

  void InitManager();
  void Initialize();
  void LoadStats();
  void RefreshAll();
  void ResetData();
  void SaveData();
  void DepositHoldOnePercent();
  void ClaimCache();
  // The catch-up for the time since `lastSaveTime`; nothing when that lies in the future.
  void ProcessOfflineTime(const engine::DateTime& lastSaveTime);
  void RunMining(double deltaTime);

  bool IsMiningActive() const { return DataMiningLedger::IsMiningActive(rates, state); }
  bool CanDepositHold() const;
  bool CanClaimCache() const { return state.cacheToClaim > 0.0; }
  float GetCapacityPercent() const;
  float GetConversionPercent() const;

  double MiningSpeedPerSec() const { return rates.speedPerSec; }
  double MiningYieldPerHit() const { return rates.yieldPerHit; }
  double MiningCostBit() const { return rates.costBit; }
  double BitToCacheRequired() const { return rates.bitToCacheRequired; }
  double InputCapacityMax() const { return rates.capacityMax; }
  double InputCapacityNow() const { return state.inputCapacityNow; }
  double GeneratedDataNow() const { return state.generatedDataNow; }
  double CacheToClaim() const { return state.cacheToClaim; }
  double MiningTimer() const { return state.miningTimer; }
  bool IsStarted() const { return started; }

  // Tests: rates without the stat sheet, state without a save.
  void SetRatesForTest(const DataMiningRates& r) { rates = r; }
  void SetStateForTest(const DataMiningState& s) { state = s; }

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnOnApplicationQuit() override;
  void OnOnDestroy() override;

 private:
  void LoadSavedState();
  void RaiseAfterMining();

  DataMiningRates rates;
  DataMiningState state;
  double autosaveTimer = 0.0;
  bool started = false;
};
