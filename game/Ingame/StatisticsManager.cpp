/*
 * Accumulates the run's totals and passes each damage amount on to registered handlers. Each Add
 * or Update call changes a total and then copies it to its d_ mirror, so the two agree as long as
 * changes go through these methods. The constructor registers a finder through which code that
 * knows just CombatStats reaches this object.
 */
#include "game/Ingame/StatisticsManager.h"

#include <algorithm>
#include <limits>

StatisticsManager::StatisticsManager() {
  // The instance is looked up on each call instead of being captured, and the finder yields null
  // while the application quits.
  CombatStats::SetFinder([]() -> CombatStats* { return ApplicationIsQuitting() ? nullptr : instance(); });
}

namespace {
// Counters never wrap into negative values however long a run goes.
int SaturatingAdd(int a, int b) {
  // The sum is formed in long long, so 2147483647 + 1 gives 2147483648 and is then clamped back to
  // 2147483647.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void StatisticsManager::AddTotalDamage(const BigDouble& damage) {
  totalDamage = totalDamage + damage;
  d_TotalDamage = totalDamage.ToDouble();
  // A copy: a handler may remove itself while being raised.
  const std::vector<Entry> handlers = onTotalDamageChanged_;
  for (const Entry& e : handlers) e.handler(damage);
}

void StatisticsManager::AddTotalKillcount(int killcount) {
  totalKillcount = SaturatingAdd(totalKillcount, killcount);
  d_TotalKillcount = totalKillcount;
}

void StatisticsManager::AddTotalBeshotcount(int beshotcount) {
  totalBeshotcount = SaturatingAdd(totalBeshotcount, beshotcount);
  d_TotalBeshotcount = totalBeshotcount;
}

void StatisticsManager::AddTotalBosskillcount(int bosskillcount) {
  totalBosskillcount = SaturatingAdd(totalBosskillcount, bosskillcount);
  d_TotalBosskillcount = totalBosskillcount;
}

void StatisticsManager::UpdateTotalPlayTime(float deltaTime) {
  totalPlayTime += deltaTime;
  d_TotalPlayTime = totalPlayTime;
}

void StatisticsManager::ResetTotalStatistics() {
  totalDamage = BigDouble(0);
  totalKillcount = totalBeshotcount = totalBosskillcount = 0;
  totalPlayTime = 0.0f;
  d_TotalDamage = 0.0;
  d_TotalKillcount = d_TotalBeshotcount = d_TotalBosskillcount = 0;
  d_TotalPlayTime = 0.0f;
}

int StatisticsManager::AddOnTotalDamageChanged(DamageHandler handler) {
  // Ids are incremented before use, so the first is 1 and a removed handler's id is not handed out
  // again.
  onTotalDamageChanged_.push_back({++nextHandlerId_, std::move(handler)});
  return nextHandlerId_;
}

void StatisticsManager::RemoveOnTotalDamageChanged(int handlerId) {
  auto it = std::find_if(onTotalDamageChanged_.rbegin(), onTotalDamageChanged_.rend(),
                         [handlerId](const Entry& e) { return e.id == handlerId; });
  // A reverse iterator's base() points one element past it, hence the std::next. With ids 1, 2, 3
  // and id 2 found, it.base() is 3 and std::next(it).base() is 2. An unknown id erases nothing.
  if (it != onTotalDamageChanged_.rend()) onTotalDamageChanged_.erase(std::next(it).base());
}
