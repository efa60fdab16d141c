#pragma once
// What the stage's combatants read from and tell the run they fight in: whether it is over,
// its number, the player, the currency and modules they collect, the pickups lying about
// and the boss gauge. The run controller (game/Ingame) implements it; the characters below
// it reach the run only through here, so neither library links the other's dependants.
#include <cstdint>

#include "game/DataTable/Enum/CurrencyType.h"

namespace engine {
class Behaviour;
}
class PlayerCharacterBehaviour;
class EnemyCharacterBehaviour;

class CombatRun {
 public:
  // The run of the loaded stage, or nothing (no stage, or the game is quitting).
  static CombatRun* Current() { return finder_ ? finder_() : nullptr; }

  // The object the run lives on: a handle to it tells whether a kept pointer still holds.
  virtual engine::Behaviour& Host() = 0;

  virtual bool IsWin() const = 0;
  virtual bool IsGameOver() const = 0;
  bool IsOver() const { return IsWin() || IsGameOver(); }
  // Lost, about to be won or lost, or banked: nothing more may spawn.
  virtual bool IsDecided() const = 0;
  // The last enemy of a wave-cleared mode is gone: the run wins at its next check.
  virtual void MarkWillWin() = 0;
  // An extra-stage phase's opening wait, during which nothing spawns.
  virtual void SetWaitTime(bool waiting) = 0;

  // Every run gets its own number; a pickup remembers the run it was dropped in, so one
  // left over from an ended run never credits a later one.
  virtual std::uint32_t RunId() const = 0;
  virtual PlayerCharacterBehaviour* Player() const = 0;

  // Ignored once the run is decided (or about to be).
  virtual void AddCurrency(CurrencyType type, int amount) = 0;
  // Also after the run is decided.
  virtual void AddForceCurrency(CurrencyType type, int amount) = 0;
  virtual void AddModuleToInventory(int moduleId, int amount) = 0;
  // A lying pickup, filed by its currency.
  virtual void RegisterItemDrop(engine::Behaviour& item, CurrencyType type) = 0;
  virtual void UnregisterItemDrop(engine::Behaviour& item) = 0;

  virtual void SetBossGauge(bool shown) = 0;
  virtual void ResetBossGauge() = 0;
  virtual void SetBossAppearTime(float seconds) = 0;
  // The boss arms the gauge and, in a sector, the win check.
  virtual void SetAppearBoss(EnemyCharacterBehaviour& boss) = 0;

 protected:
  CombatRun() = default;
  CombatRun(const CombatRun&) = default;
  CombatRun& operator=(const CombatRun&) = default;
  ~CombatRun() = default;
  // The implementer says how the current run is found (its scene singleton's lookup).
  static void SetFinder(CombatRun* (*finder)()) { finder_ = finder; }

 private:
  inline static CombatRun* (*finder_)() = nullptr;
};
