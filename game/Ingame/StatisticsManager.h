#pragma once
// The run's statistics: damage dealt, kills, boss kills and hits the player took.
// One per stage scene; callers check that it exists.
#include <functional>
#include <vector>

#include "game/HalcyFramework/Base/ExistSceneSingleton.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

class StatisticsManager : public ExistSceneSingleton<StatisticsManager> {
 public:
  BigDouble totalDamage;
  int totalKillcount = 0;
  int totalBosskillcount = 0;
  int totalBeshotcount = 0;

  void AddTotalDamage(const BigDouble& damage);
  void AddTotalKillcount(int n) { totalKillcount += n; }
  void AddTotalBosskillcount(int n) { totalBosskillcount += n; }
  void AddTotalBeshotcount(int n) { totalBeshotcount += n; }

 protected:
  void Awake() override { CreateInstance(); }
};
