#pragma once
// The run's statistics: damage dealt, kills, boss kills, hits the player took and play
// time. One per stage scene; callers check that it exists. The d_ fields mirror the
// counters for inspection. Combat reaches it as its `CombatStats` (game/RunReport).
#include <functional>
#include <vector>

#include "game/HalcyFramework/Base/ExistSceneSingleton.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/RunReport/CombatStats.h"

class StatisticsManager : public ExistSceneSingleton<StatisticsManager>, public CombatStats {
 public:
  StatisticsManager();

  using DamageHandler = std::function<void(const BigDouble&)>;

  BigDouble totalDamage;
  int totalKillcount = 0;
  int totalBeshotcount = 0;
  float totalPlayTime = 0.0f;
  int totalBosskillcount = 0;
  double d_TotalDamage = 0.0;
  int d_TotalKillcount = 0;
  int d_TotalBeshotcount = 0;
  float d_TotalPlayTime = 0.0f;
  int d_TotalBosskillcount = 0;

  const BigDouble& TotalDamage() const { return totalDamage; }
  int TotalKillcount() const { return totalKillcount; }
  int TotalBeshotcount() const { return totalBeshotcount; }
  float TotalPlayTime() const { return totalPlayTime; }
  int TotalBosskillcount() const { return totalBosskillcount; }

  // Raises the damage handlers with the amount just added, not the new total.
  void AddTotalDamage(const BigDouble& damage) override;
  void AddTotalKillcount(int killcount) override;
  void AddTotalBeshotcount(int beshotcount) override;
  void AddTotalBosskillcount(int bosskillcount) override;
  void UpdateTotalPlayTime(float deltaTime);
  // Everything back to zero; the damage handlers stay registered.
  void ResetTotalStatistics();

  // A handler may be added more than once; removal takes out its latest addition.
  // Handlers are told apart by the id Add returns.
  int AddOnTotalDamageChanged(DamageHandler handler);
  void RemoveOnTotalDamageChanged(int handlerId);

 protected:
  void Awake() override { CreateInstance(); }

 private:
  struct Entry {
    int id;
    DamageHandler handler;
  };
  std::vector<Entry> onTotalDamageChanged_;
  int nextHandlerId_ = 0;
};
