/*
 * Turns a finished or paused benchmark run into popup rows and save data. InitResult branches on
 * the result type: a pause lists in-memory previews through AddModule, while a win or fail saves
 * through AddModuleBySave and then updates the damage record. Both paths end in List, which calls
 * the view's callback, so the callbacks have to be set before InitResult runs. Modules of a paused
 * run reach the save only through BankPausedRun.
 */
#include "game/UI/Screens/UI_Benchmark_Result.h"

#include <algorithm>

#include "engine/runtime/DateTime.h"
#include "game/Achievement/AchievementManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/SaveData/SaveDataManager.h"

std::vector<std::int32_t> UI_Benchmark_Result::GetAvailableModuleIds(int groupId) {
  std::vector<std::int32_t> ids;
  const auto& modules = DataTableLoader::instance().Module();
  auto g = modules.find(groupId);
  if (g == modules.end()) return ids;
  ids.reserve(g->second.size());
  for (const auto& [id, row] : g->second) ids.push_back(row->ID);
  // Callers take front() as the group's lowest id, so the order must not depend on the table's
  // container: 7, 3, 5 has to yield 3.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::int64_t UI_Benchmark_Result::DamageRecord(double totalDamage) {
  if (!(totalDamage > 0)) return 0;  // NaN too
  // Casting a double beyond the 64-bit range is undefined, so totals from 9.2e18, just under the
  // limit of about 9.22e18, are capped first: 1234.9 gives 1234, 1e19 gives INT64_MAX.
  return totalDamage >= 9.2e18 ? INT64_MAX : static_cast<std::int64_t>(totalDamage);
}

// The second value is this run even when it is lower: high 500 and run 300 give {500, 300}.
std::pair<std::int64_t, std::int64_t> UI_Benchmark_Result::NextRecord(std::int64_t high, std::int64_t run) {
  return {std::max(high, run), run};
}

void UI_Benchmark_Result::List(int groupId, std::shared_ptr<Save_Module> record, bool saved) {
  list_modules.push_back(groupId);
  if (onShowModule && record) onShowModule(std::move(record), saved);
}

void UI_Benchmark_Result::AddModuleBySave(int groupId) {
  const std::vector<std::int32_t> ids = GetAvailableModuleIds(groupId);
  if (ids.empty()) return;
  // haveId names the record just created, which is fetched back for display; a refused add lists
  // nothing.
  const auto [added, haveId] = SaveDataManager::instance().AddModuleWithHavedId(ids.front(), groupId);
  if (!added) return;
  List(groupId, SaveDataManager::instance().GetModule(haveId), true);
}

void UI_Benchmark_Result::AddModule(int groupId) {
  const std::vector<std::int32_t> ids = GetAvailableModuleIds(groupId);
  if (ids.empty()) return;
  // A preview in memory only: nothing is added to the save.
  auto preview = std::make_shared<Save_Module>();
  preview->havedId = -1;
  preview->groupId = groupId;
  preview->dataId = ids.front();
  preview->acquiredTime = engine::DateTime::Now();
  List(groupId, std::move(preview), false);
}

void UI_Benchmark_Result::OnUpdate(float deltaTime) {
  // The base update runs first because it advances elapsedFrame and may start leaving, and both
  // are tested next.
  UI_ResultPopup::OnUpdate(deltaTime);
  if (elapsedFrame < kIgnoredFrames || IsLeaving() || !onPadDriven) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (input && input->IsInputScriptActive(this) && input->CurrentInputType() == Enum_InputType::Gamepad)
    onPadDriven();
}

void UI_Benchmark_Result::InitResult(Enum_ResultType type, const StageResultData& data) {
  // Only the pointer is kept, and BankPausedRun reads it again later, so the map must outlive the
  // popup.
  dict_Module = data.modules;
  resultType = type;
  isActiveDeployButton = true;  // a run again after Win or Fail, resume from Pause
  if (type == Enum_ResultType::Pause) {
    TimeScaleHelper::instance()->SetIsPaused(true);
    if (dict_Module)
      for (const auto& [group, count] : *dict_Module)
        for (int i = 0; i < count; ++i) AddModule(group);
    return;
  }
  if (type != Enum_ResultType::Win && type != Enum_ResultType::Fail) return;
  if (dict_Module)
    for (const auto& [group, count] : *dict_Module)
      for (int i = 0; i < count; ++i) AddModuleBySave(group);
  SaveDataManager& save = SaveDataManager::instance();
  const StatisticsManager* stats = StatisticsManager::instance();
  const std::int64_t run = DamageRecord(stats ? stats->totalDamage.ToDouble() : 0.0);
  const auto [high, last] = NextRecord(save.GetBenchmarkData().first, run);
  save.SetBenchmarkData(high, last);
  // The callback takes this run first and the best second, the reverse of SetBenchmarkData.
  if (onShowRecord) onShowRecord(last, high);
  if (type == Enum_ResultType::Win)
    if (AchievementManager* achievements = AchievementManager::instance()) achievements->Unlock(10);
}

// Works from the run's map again, not from the previews; a count of 3 adds three separate modules.
void UI_Benchmark_Result::BankPausedRun() {
  if (!dict_Module) return;
  SaveDataManager& save = SaveDataManager::instance();
  for (const auto& [group, count] : *dict_Module) {
    const std::vector<std::int32_t> ids = GetAvailableModuleIds(group);
    if (ids.empty()) continue;
    for (int i = 0; i < count; ++i) save.AddModuleWithHavedId(ids.front(), group);
  }
}
