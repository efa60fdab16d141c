#pragma once
// The arithmetic of the idle Bit-to-Cache converter, free of scenes and saves so that a
// frame's step and a long absence share one code path: deposited capacity pays for mining
// ticks, each tick yields generated data, and every full requirement of data becomes one
// Cache waiting to be claimed.
//
//   DataMiningRates rates{.speedPerSec = 1, .yieldPerHit = 1, .costBit = 10, ...};
//   DataMiningLedger::RunMining(rates, state, frameDelta);   // one frame
//   DataMiningLedger::RunMining(rates, state, 3600.0);       // an hour away, same cost
#include <cstdint>

struct DataMiningRates {
  double speedPerSec = 0.0;         // ticks per second
  double yieldPerHit = 0.0;         // generated data per tick
  double costBit = 0.0;             // capacity spent per tick; 0 or less mines for free
  double bitToCacheRequired = 0.0;  // generated data per Cache; 0 or less never converts
  double capacityMax = 0.0;         // the most that can be deposited

  // Seconds per tick; 0 when the speed is 0 or less.
  double SecondsPerMining() const { return speedPerSec > 0.0 ? 1.0 / speedPerSec : 0.0; }
};

struct DataMiningState {
  double inputCapacityNow = 0.0;
  double generatedDataNow = 0.0;
  double cacheToClaim = 0.0;
  double miningTimer = 0.0;
};

struct DataMiningDeposit {
  double capacity = 0.0;  // added to the deposited capacity
  int32_t bits = 0;       // taken from the Bit balance
};

namespace DataMiningLedger {

// Rates positive and one tick's cost covered (or no cost).
bool IsMiningActive(const DataMiningRates& rates, const DataMiningState& state);

// Advances the timer by `deltaSeconds` and runs every tick it holds in closed form, so the
// result equals ticking one by one. Ticks stop once the capacity no longer covers a tick's
// cost; the time of ticks that could not be paid is dropped (the timer keeps only the
// fraction below one tick), so a later deposit does not release a burst. Nothing advances
// while mining is inactive or for a delta that is negative or not finite. Returns the
// number of ticks run (as a double: a long absence at a high speed outgrows 32 bits).
double RunMining(const DataMiningRates& rates, DataMiningState& state, double deltaSeconds);

// One deposit of `share` of the held Bits: at least 1, at most the free capacity and the
// largest 32-bit amount; the Bits taken are that amount rounded half to even. Nothing when
// no Bits are held or no capacity is free.
DataMiningDeposit Deposit(const DataMiningRates& rates, const DataMiningState& state, double heldBits,
                          double share);

// The whole Caches a claim pays out (at most the largest 32-bit amount); the rest stays
// waiting in `state`.
int32_t TakeClaim(DataMiningState& state);

// A saved amount as the converter reads it: not finite or negative loads as 0, with a
// warning naming the field.
double SanitizedAmount(double value, const char* field);

}  // namespace DataMiningLedger
