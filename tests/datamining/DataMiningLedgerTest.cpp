/*
 * Checks the arithmetic that turns elapsed time into paid mining ticks, generated bits and
 * claimable caches. RunMining changes the state passed to it and returns the paid ticks, so the
 * tests read both. Its results are held against a plain loop over the same rates and start, then
 * against hand-worked numbers. The later tests cover deposits and claims with their 32-bit limit,
 * and the replacement of bad saved values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "game/DataMining/DataMiningLedger.h"

namespace {

// The converter ticked one by one, as a frame loop with tiny frames would: the oracle the
// closed form must match.
double TickByTick(const DataMiningRates& r, DataMiningState& s, double dt) {
  // Written as a negated comparison so that NaN is turned away along with negative time. dt has to
  // be finite here: taking steps off an infinite timer would never end the loop.
  if (!DataMiningLedger::IsMiningActive(r, s) || !(dt >= 0.0)) return 0.0;
  const double step = r.SecondsPerMining();
  s.miningTimer += dt;
  double ticks = 0.0;
  while (s.miningTimer >= step) {
    s.miningTimer -= step;
    // The step is already off the timer, so unpaid time is used up as well. With 95 capacity, a
    // cost of 10 and 200 steps, nine ticks are paid, 5 capacity stays and 191 steps pass without
    // yield.
    if (r.costBit > 0.0 && s.inputCapacityNow < r.costBit) continue;  // unpaid: dropped
    if (r.costBit > 0.0) s.inputCapacityNow = std::max(s.inputCapacityNow - r.costBit, 0.0);
    s.generatedDataNow += r.yieldPerHit;
    if (r.bitToCacheRequired > 0.0 && s.generatedDataNow >= r.bitToCacheRequired) {
      const double n = std::floor(s.generatedDataNow / r.bitToCacheRequired);
      s.cacheToClaim += n;
      s.generatedDataNow -= r.bitToCacheRequired * n;
    }
    ticks += 1.0;
  }
  return ticks;
}

// The braces fill fields by position: rates are speed, yield, cost, bits per cache and capacity
// limit; the state is input capacity, generated bits, caches and timer.
struct Case {
  const char* name;
  DataMiningRates rates;
  DataMiningState start;
  double dt;
};

TEST(DataMiningLedger, ClosedFormEqualsTickingOneByOne) {
  const Case cases[] = {
      {"an hour at speed 1, free", {1, 1, 0, 100, 2000}, {0, 0, 0, 0}, 3600.0},
      {"an hour at speed 4 with cost", {4, 3, 10, 100, 1e9}, {1e6, 7, 2, 0.125}, 3600.0},
      {"capacity runs out midway", {2, 5, 10, 25, 2000}, {95, 0, 0, 0}, 100.0},
      {"yield above the requirement", {1, 25, 0, 10, 0}, {0, 0, 0, 0}, 7.0},
      {"no conversion requirement", {1, 3, 0, 0, 0}, {0, 4, 0, 0}, 50.0},
      {"fractional speed", {0.25, 2, 1, 3, 100}, {50, 1, 0, 3.5}, 61.0},
      {"shorter than one tick", {0.5, 1, 0, 10, 0}, {0, 0, 0, 0.5}, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataMiningState closed = c.start;
    DataMiningState ticked = c.start;
    EXPECT_EQ(DataMiningLedger::RunMining(c.rates, closed, c.dt), TickByTick(c.rates, ticked, c.dt));
    EXPECT_DOUBLE_EQ(closed.inputCapacityNow, ticked.inputCapacityNow);
    EXPECT_DOUBLE_EQ(closed.generatedDataNow, ticked.generatedDataNow);
    EXPECT_DOUBLE_EQ(closed.cacheToClaim, ticked.cacheToClaim);
    // Only the timer gets a tolerance, because the loop reaches it by repeated subtraction, where
    // rounding can add up.
    EXPECT_NEAR(closed.miningTimer, ticked.miningTimer, 1e-9);
  }
}

TEST(DataMiningLedger, TicksYieldAndConvert) {
  // 9 held plus a yield of 3 makes 12: one cache for 10, with 2 carried over. Below, a single
  // yield of 25 converts twice and leaves 5.
  DataMiningState s{0, 9, 0, 0};
  DataMiningLedger::RunMining({1, 3, 0, 10, 0}, s, 1.0);
  EXPECT_EQ(s.generatedDataNow, 2.0);
  EXPECT_EQ(s.cacheToClaim, 1.0);

  s = {};
  DataMiningLedger::RunMining({1, 25, 0, 10, 0}, s, 1.0);
  EXPECT_EQ(s.cacheToClaim, 2.0);
  EXPECT_EQ(s.generatedDataNow, 5.0);

  s = {};
  EXPECT_EQ(DataMiningLedger::RunMining({1, 1, 0, 10, 0}, s, 2.5), 2.0);
  EXPECT_EQ(s.miningTimer, 0.5);
}

TEST(DataMiningLedger, CapacityShortOfOneTickStopsMining) {
  const DataMiningRates rates{1, 1, 5, 10, 100};
  DataMiningState s{4, 0, 0, 0.5};
  EXPECT_FALSE(DataMiningLedger::IsMiningActive(rates, s));
  EXPECT_EQ(DataMiningLedger::RunMining(rates, s, 10.0), 0.0);
  EXPECT_EQ(s.miningTimer, 0.5);  // the timer does not advance either

  // 12 pays for two ticks of ten seconds' worth; the unpaid time is not banked.
  s = {12, 0, 0, 0};
  EXPECT_EQ(DataMiningLedger::RunMining(rates, s, 10.25), 2.0);
  // Mining was active when this run began, so all ten steps leave the timer, whereas the refused
  // run above froze it.
  EXPECT_EQ(s.inputCapacityNow, 2.0);
  EXPECT_EQ(s.miningTimer, 0.25);
  EXPECT_FALSE(DataMiningLedger::IsMiningActive(rates, s));
}

TEST(DataMiningLedger, InactiveRatesAndBadDeltasDoNothing) {
  const DataMiningRates rates[] = {{0, 1, 0, 10, 0}, {1, 0, 0, 10, 0}, {-1, 1, 0, 10, 0}};
  for (const DataMiningRates& r : rates) {
    DataMiningState s{};
    EXPECT_EQ(DataMiningLedger::RunMining(r, s, 100.0), 0.0);
    EXPECT_EQ(s.miningTimer, 0.0);
  }
  for (double dt : {-5.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
    DataMiningState s{};
    EXPECT_EQ(DataMiningLedger::RunMining({1, 1, 0, 10, 0}, s, dt), 0.0);
    EXPECT_EQ(s.miningTimer, 0.0);
  }
}

TEST(DataMiningLedger, YearsAwayCostOnePassAndStayExact) {
  // A week at 1000 ticks a second is 6e8 ticks: one call, exact whole numbers.
  DataMiningState s{};
  // 604800 seconds give 604800000 ticks and, at 100 bits a cache, 6048000 caches. A step of 0.001
  // s has no exact binary form, so the exact comparison also catches a tick lost to rounding.
  const double week = 7.0 * 24 * 3600;
  EXPECT_EQ(DataMiningLedger::RunMining({1000, 1, 0, 100, 0}, s, week), week * 1000);
  EXPECT_EQ(s.cacheToClaim, week * 10);
  EXPECT_EQ(s.generatedDataNow, 0.0);
}

TEST(DataMiningLedger, DepositTakesTheShareOfHeldBits) {
  struct D {
    double held, capacityNow, capacity;
    int32_t bits;
  };
  const D cases[] = {
      {50, 0, 1, 1},        // the minimum of 1
      {250, 0, 2.5, 2},     // 2.5 rounds to even
      {350, 0, 3.5, 4},     // 3.5 rounds to even
      {1000, 99.7, 0.3, 0}, // only the free capacity
      {0, 0, 0, 0},         // nothing held
      {500, 100, 0, 0},     // already full
  };
  for (const D& c : cases) {
    SCOPED_TRACE(c.held);
    // The capacity comes back unrounded while bits is whole: 1% of 250 adds 2.5 capacity for 2
    // bits. With 99.7 of 100 filled, the 0.3 that fits rounds to 0 bits.
    const DataMiningDeposit d = DataMiningLedger::Deposit({1, 1, 10, 100, 100}, {c.capacityNow, 0, 0, 0}, c.held, 0.01);
    EXPECT_NEAR(d.capacity, c.capacity, 1e-9);
    EXPECT_EQ(d.bits, c.bits);
  }
  // A capacity beyond 32 bits moves at most the largest 32-bit amount, paid in full.
  const DataMiningDeposit big = DataMiningLedger::Deposit({1, 1, 10, 1e15, 1e15}, {}, 1e14, 0.5);
  EXPECT_EQ(big.bits, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(big.capacity, static_cast<double>(std::numeric_limits<int32_t>::max()));
}

TEST(DataMiningLedger, ClaimPaysWholeCachesAndKeepsTheRest) {
  DataMiningState s{0, 0, 7, 0};
  EXPECT_EQ(DataMiningLedger::TakeClaim(s), 7);
  EXPECT_EQ(s.cacheToClaim, 0.0);
  EXPECT_EQ(DataMiningLedger::TakeClaim(s), 0);

  s.cacheToClaim = 5e9;
  EXPECT_EQ(DataMiningLedger::TakeClaim(s), std::numeric_limits<int32_t>::max());
  // 2147483647 is paid and 2852516353 stays claimable, so a capped claim loses nothing.
  EXPECT_EQ(s.cacheToClaim, 5e9 - std::numeric_limits<int32_t>::max());
}

TEST(DataMiningLedger, BadSavedAmountsLoadAsZeroNamingTheField) {
  engine::LogCapture log;
  EXPECT_EQ(DataMiningLedger::SanitizedAmount(12.5, "cacheToClaim"), 12.5);
  EXPECT_EQ(DataMiningLedger::SanitizedAmount(-3, "inputCapacityNow"), 0.0);
  EXPECT_EQ(DataMiningLedger::SanitizedAmount(std::nan(""), "generatedDataNow"), 0.0);
  EXPECT_EQ(DataMiningLedger::SanitizedAmount(std::numeric_limits<double>::infinity(), "miningTimer"), 0.0);
  // An accepted amount must not warn, while each replaced one must name its own field.
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "cacheToClaim"));
  for (const char* field : {"inputCapacityNow", "generatedDataNow", "miningTimer"})
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, field)) << field;
}

}  // namespace
