/*
 * Connects the ledger's arithmetic to the running game: the stat sheet supplies rates, the save
 * record supplies state, and Update supplies time. Start loads the rates, then the record with its
 * catch-up, and sets started last, which opens Update and the automatic saves. Deposits and claims
 * trade amounts with the currency balances, and events tell listeners which figures to read again.
 */
#include "game/DataMining/DataMiningManager.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/SaveData/Records/Save_DataMining.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatBase.h"
#include "game/Stat/StatId.h"

using engine::Log;

engine::DateTime (*DataMiningManager::UtcNow)() = &engine::DateTime::UtcNow;

void DataMiningManager::InitManager() {
  SetDontDestroy(true);
  Initialize();
}

// Clears the amounts and the timer but keeps the rates, so mining can go on after a reset.
void DataMiningManager::Initialize() { state = {}; }

void DataMiningManager::LoadStats() {
  PlayerStat& stats = *PlayerStat::instance();
  stats.UpdateOutgameStat();
  // Without a sheet the previous rates stay in force; the events below are raised either way.
  if (const StatSheet& sheet = stats.OutgamePlayerCharacterStat) {
    const auto read = [&](StatId id) { return sheet->GetStatValue(static_cast<int>(id)); };
    rates.speedPerSec = read(StatId::resource_datamining_speed);
    rates.yieldPerHit = read(StatId::resource_datamining_yield);
    rates.costBit = read(StatId::resource_datamining_cost);
    rates.bitToCacheRequired = read(StatId::resource_datamining_bit2cache);
    rates.capacityMax = read(StatId::resource_datamining_capacity);
  }
  OnStatsUpdated.Invoke();
  OnCapacityUpdated.Invoke();
  OnConversionUpdated.Invoke();
}

void DataMiningManager::RefreshAll() {
  LoadStats();
  OnStatsUpdated.Invoke();
  OnCapacityUpdated.Invoke();
  OnConversionUpdated.Invoke();
  OnCacheUpdated.Invoke();
}

void DataMiningManager::Start() {
  // The rates must be known before the catch-up runs.
  LoadStats();
  LoadSavedState();
  OnStatsUpdated.Invoke();
  autosaveTimer = 0.0;
  // Set last: until then the pause, focus, quit and destroy hooks save nothing, so an early exit
  // cannot overwrite the record with the zeroed state.
  started = true;
}

void DataMiningManager::LoadSavedState() {
  SaveDataManager& saves = SaveDataManager::instance();
  const Save_DataMining& record = saves.DataMining();
  // Each amount is cleaned on the way in, since a single NaN would spread through the later sums.
  state.inputCapacityNow = DataMiningLedger::SanitizedAmount(record.inputCapacityNow.ToDouble(), "inputCapacityNow");
  state.generatedDataNow = DataMiningLedger::SanitizedAmount(record.generatedDataNow.ToDouble(), "generatedDataNow");
  state.cacheToClaim = DataMiningLedger::SanitizedAmount(record.cacheToClaim.ToDouble(), "cacheToClaim");
  state.miningTimer = DataMiningLedger::SanitizedAmount(record.miningTimer, "miningTimer");
  // Must follow the four assignments, because the catch-up mines from the restored capacity and
  // timer.
  ProcessOfflineTime(record.lastSaveTime);
  Log::Info("DataMining save data loaded successfully");
}

void DataMiningManager::ProcessOfflineTime(const engine::DateTime& lastSaveTime) {
  // Both times are brought to UTC, so a change of time zone does not count as time away.
  const std::int64_t ticks = UtcNow().ToUniversalTime() - lastSaveTime.ToUniversalTime();
  // A clock set back gives no catch-up and takes nothing away.
  if (ticks <= 0) return;
  const double span = static_cast<double>(ticks) / static_cast<double>(engine::DateTime::TicksPerSecond);
  Log::Info(fmt::format("Processing offline mining for {:.2f} seconds", span));
  RunMining(span);
}

void DataMiningManager::RunMining(double deltaTime) {
  // Raises events only when at least one tick ran; a frame that merely advances the timer stays
  // silent.
  if (DataMiningLedger::RunMining(rates, state, deltaTime) > 0.0) RaiseAfterMining();
}

void DataMiningManager::RaiseAfterMining() {
  OnCapacityUpdated.Invoke();
  OnConversionUpdated.Invoke();
  OnCacheUpdated.Invoke();
}

void DataMiningManager::Update() {
  if (!started) return;
  const double dt = engine::Time::deltaTime();
  RunMining(dt);
  autosaveTimer += dt;
  if (autosaveTimer >= AUTOSAVE_SECONDS) {
    // Subtracting instead of zeroing carries the overshoot into the next interval: 300.4 leaves
    // 0.4.
    autosaveTimer -= AUTOSAVE_SECONDS;
    SaveData();
  }
}

bool DataMiningManager::CanDepositHold() const {
  return SaveDataManager::instance().GetCurrency(CurrencyType::Bit).ToDouble() > 0.0 &&
         state.inputCapacityNow < rates.capacityMax;
}

// Returns a fraction, not a percentage: 25 of 100 gives 0.25. It is not clamped, so it passes 1 if
// the maximum drops below what is already deposited.
float DataMiningManager::GetCapacityPercent() const {
  return rates.capacityMax > 0.0 ? static_cast<float>(state.inputCapacityNow / rates.capacityMax) : 0.0f;
}

float DataMiningManager::GetConversionPercent() const {
  return rates.bitToCacheRequired > 0.0 ? static_cast<float>(state.generatedDataNow / rates.bitToCacheRequired)
                                        : 0.0f;
}

// Moves one share of the held Bits into capacity: at 0.01, a balance of 1000 gives up 10 Bits if
// that much is free. An empty balance or full capacity ends it before anything changes.
void DataMiningManager::DepositHoldOnePercent() {
  SaveDataManager& saves = SaveDataManager::instance();
  const DataMiningDeposit deposit = DataMiningLedger::Deposit(
      rates, state, saves.GetCurrency(CurrencyType::Bit).ToDouble(), HoldDepositPercent);
  if (deposit.capacity <= 0.0) return;
  // The balance pays the rounded amount while capacity gains the exact one: 1050 Bits give 10.5
  // capacity for 10 Bits.
  saves.AddCurrency(CurrencyType::Bit, -deposit.bits);
  state.inputCapacityNow += deposit.capacity;
  OnCapacityUpdated.Invoke();
  RefreshManager::instance()->RefreshAll();
}

// TakeClaim has already taken the Caches out of state, so the same number has to be credited here
// or they are lost. Less than one whole Cache pays nothing and raises no event.
void DataMiningManager::ClaimCache() {
  const std::int32_t caches = DataMiningLedger::TakeClaim(state);
  if (caches <= 0) return;
  SaveDataManager::instance().AddCurrency(CurrencyType::Cache, caches);
  OnCacheUpdated.Invoke();
  RefreshManager::instance()->RefreshAll();
}

void DataMiningManager::ResetData() {
  Initialize();
  // Saving at once replaces the old record and its time, so the next load does not bring back the
  // cleared amounts.
  SaveData();
}

void DataMiningManager::SaveData() {
  SaveDataManager& saves = SaveDataManager::instance();
  Save_DataMining& record = saves.DataMining();
  record.inputCapacityNow = BigDouble(state.inputCapacityNow);
  record.generatedDataNow = BigDouble(state.generatedDataNow);
  record.cacheToClaim = BigDouble(state.cacheToClaim);
  record.miningTimer = state.miningTimer;
  // Stamped together with the amounts: an older time beside newer amounts would pay for the same
  // period twice at the next load.
  record.lastSaveTime = UtcNow();
  saves.SaveDataMiningData();
  Log::Info("DataMining progress saved");
}

void DataMiningManager::OnApplicationPause(bool paused) {
  // Saves on entering the pause, not on leaving it.
  if (paused && started) SaveData();
}

void DataMiningManager::OnApplicationFocus(bool focused) {
  if (!focused && started) SaveData();
}

void DataMiningManager::OnOnApplicationQuit() {
  if (started) SaveData();
}

// Covers a manager that is destroyed while the application keeps running.
void DataMiningManager::OnOnDestroy() {
  if (started) SaveData();
}
