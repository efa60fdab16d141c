#pragma once
// The benchmark's result popup. Win and Fail save every module the run won (each a module
// of its group's lowest id) and the damage record (the best total and this run's); Win also
// asks for the benchmark achievement. Pause lists the modules won so far without saving;
// leaving a paused run with Back saves its modules but no record. No currency is shown.
//
//   popup->InitResult(Enum_ResultType::Fail, data);  // data.modules: module group -> count
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/SaveData/Records/Save_Module.h"
#include "game/UI/Screens/UI_ResultPopup.h"

class UI_Benchmark_Result : public UI_ResultPopup {
 public:
  static constexpr const char* BENCHMARK_SCENE_PATH = Addresses::kBenchmarkScene;

  std::map<int, int>* dict_Module = nullptr;
  // One button per module listed: told the module (the saved record, or an unsaved preview
  // with owned-module id -1) and whether it was saved.
  std::function<void(std::shared_ptr<Save_Module>, bool)> onShowModule;
  // Each frame a gamepad drives the popup (hover information is for pointers and touch).
  std::function<void()> onPadDriven;
  // The damage record shown: (this run, best).
  std::function<void(std::int64_t, std::int64_t)> onShowRecord;
  // The module groups listed, in order, for inspection.
  std::vector<int> list_modules;

  void InitResult(Enum_ResultType type, const StageResultData& data) override;

  // Saves one module of the group and lists it.
  void AddModuleBySave(int groupId);
  // Lists one module of the group as an unsaved preview.
  void AddModule(int groupId);
  // The module ids of a group, ascending; empty for a group the module table lacks.
  static std::vector<std::int32_t> GetAvailableModuleIds(int groupId);
  // The records after a run: the best of all runs and this run's total.
  static std::pair<std::int64_t, std::int64_t> NextRecord(std::int64_t high, std::int64_t run);
  // A run's damage total as the record keeps it, truncated toward zero (a total beyond 64
  // bits keeps the largest record); every readout of the total shows this same number.
  static std::int64_t DamageRecord(double totalDamage);

 protected:
  // Deploy after Win or Fail is a new benchmark run; no scene parameter is involved.
  const char* DeployScene() const override { return BENCHMARK_SCENE_PATH; }
  // Leaving a paused run keeps its modules, but it sets no record.
  void BankPausedRun() override;
  void OnUpdate(float deltaTime) override;

 private:
  void List(int groupId, std::shared_ptr<Save_Module> record, bool saved);
};
