#pragma once
// What combat adds to the run's statistics: damage dealt, kills, boss kills and hits the
// player took. The run statistics (game/Ingame) implement it.
class BigDouble;

class CombatStats {
 public:
  // The statistics of the loaded stage, or nothing.
  static CombatStats* Current() { return finder_ ? finder_() : nullptr; }

  virtual void AddTotalDamage(const BigDouble& damage) = 0;
  virtual void AddTotalKillcount(int killcount) = 0;
  virtual void AddTotalBosskillcount(int bosskillcount) = 0;
  virtual void AddTotalBeshotcount(int beshotcount) = 0;

 protected:
  CombatStats() = default;
  CombatStats(const CombatStats&) = default;
  CombatStats& operator=(const CombatStats&) = default;
  ~CombatStats() = default;
  static void SetFinder(CombatStats* (*finder)()) { finder_ = finder; }

 private:
  inline static CombatStats* (*finder_)() = nullptr;
};
