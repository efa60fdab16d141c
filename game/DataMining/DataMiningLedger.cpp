/*
 * Works out mining, deposits and claims on the rates and state passed in and keeps nothing between
 * calls. RunMining and TakeClaim change the state themselves, while Deposit only calculates and
 * leaves its caller to apply the result.
 */
#include "game/DataMining/DataMiningLedger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"

namespace {
constexpr double kInt32Max = static_cast<double>(std::numeric_limits<int32_t>::max());
}

namespace DataMiningLedger {

bool IsMiningActive(const DataMiningRates& rates, const DataMiningState& state) {
  return rates.SecondsPerMining() > 0.0 && rates.yieldPerHit > 0.0 &&
         (rates.costBit <= 0.0 || rates.costBit <= state.inputCapacityNow);
}

double RunMining(const DataMiningRates& rates, DataMiningState& state, double deltaSeconds) {
  // This check also guarantees a positive step for the division below.
  if (!IsMiningActive(rates, state)) return 0.0;
  if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0) return 0.0;
  const double step = rates.SecondsPerMining();
  state.miningTimer += deltaSeconds;
  if (state.miningTimer < step) return 0.0;

  // Whole ticks in the timer; the division may land one off the repeated subtraction, so
  // the remainder settles it.
  double ticks = std::floor(state.miningTimer / step);
  // With a step of 0.25 and a timer of 1.1, 4 ticks run and 0.1 s stays.
  double rest = state.miningTimer - ticks * step;
  if (rest >= step) {
    ticks += 1.0;
    rest -= step;
  } else if (rest < 0.0) {
    ticks -= 1.0;
    rest += step;
  }
  state.miningTimer = std::max(rest, 0.0);

  if (rates.costBit > 0.0) {
    // Capacity 25 at cost 10 pays for 2 of 4 ticks and keeps 5. The clamp to 0 on the next line
    // absorbs rounding error.
    ticks = std::min(ticks, std::floor(state.inputCapacityNow / rates.costBit));
    state.inputCapacityNow = std::max(state.inputCapacityNow - ticks * rates.costBit, 0.0);
  }
  state.generatedDataNow += ticks * rates.yieldPerHit;
  const double required = rates.bitToCacheRequired;
  if (required > 0.0 && state.generatedDataNow >= required) {
    // Data 7 with 3 required makes 2 Caches and leaves 1.
    const double caches = std::floor(state.generatedDataNow / required);
    state.cacheToClaim += caches;
    state.generatedDataNow = std::max(state.generatedDataNow - caches * required, 0.0);
  }
  return ticks;
}

DataMiningDeposit Deposit(const DataMiningRates& rates, const DataMiningState& state, double heldBits,
                          double share) {
  if (!(heldBits > 0.0)) return {};
  const double free = rates.capacityMax - state.inputCapacityNow;
  if (!(free > 0.0)) return {};
  // The minimum of 1 is applied before the limit, so free capacity has the last word. A share of
  // 0.01 of 50 Bits is 0.5 and becomes 1.
  double amount = std::min(std::max(heldBits * share, 1.0), free);
  // Keeps the cast to int32_t in range.
  amount = std::min(amount, kInt32Max);
  // The default rounding mode rounds halves to even.
  return {amount, static_cast<int32_t>(std::nearbyint(amount))};
}

int32_t TakeClaim(DataMiningState& state) {
  if (!(state.cacheToClaim > 0.0)) return 0;
  // Only whole Caches leave: 2.7 pays 2 and keeps about 0.7.
  const double whole = std::min(std::floor(state.cacheToClaim), kInt32Max);
  state.cacheToClaim -= whole;
  return static_cast<int32_t>(whole);
}

double SanitizedAmount(double value, const char* field) {
  if (std::isfinite(value) && value >= 0.0) return value;
  engine::Log::Warning(fmt::format("DataMining save field {} holds {}; loaded as 0", field, value));
  return 0.0;
}

}  // namespace DataMiningLedger
