#pragma once
// The stage's run controller, one per stage scene: decides every frame whether the run
// is won or lost by its mode's rule, runs the end of the run and opens the result popups,
// opens the pause popup, keeps the run's currency and module totals with the HUD rows that
// show them, the sets of lying pickups and the boss-gauge notifications. The characters
// reach it as their `CombatRun` (game/RunReport).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/ExistSceneSingleton.h"
#include "game/Ingame/UI_StageResult.h"
#include "game/RunReport/CombatRun.h"
#include "game/RunReport/Enum_GameMode.h"

class PlayerCharacterBehaviour;
class EnemyCharacterBehaviour;
class PopupBaseBehaviour;

class IngameManager : public ExistSceneSingleton<IngameManager>, public CombatRun {
 public:
  IngameManager();

  static constexpr const char* GAME_SECTOR_CLEAR_POPUP_PATH = Addresses::kSectorClearPopup;
  static constexpr const char* GAME_SECTOR_OVER_POPUP_PATH = Addresses::kSectorOverPopup;
  static constexpr const char* GAME_SECTOR_PAUSE_POPUP_PATH = Addresses::kSectorPausePopup;
  static constexpr const char* GAME_OVERCLOCK_CLEAR_POPUP_PATH = Addresses::kOverclockClearPopup;
  static constexpr const char* GAME_OVERCLOCK_OVER_POPUP_PATH = Addresses::kOverclockOverPopup;
  static constexpr const char* GAME_OVERCLOCK_PAUSE_POPUP_PATH = Addresses::kOverclockPausePopup;
  static constexpr const char* GAME_BENCHMARK_CLEAR_POPUP_PATH = Addresses::kBenchmarkCompletePopup;
  static constexpr const char* GAME_BENCHMARK_OVER_POPUP_PATH = Addresses::kBenchmarkCompletePopup;
  static constexpr const char* GAME_BENCHMARK_PAUSE_POPUP_PATH = Addresses::kBenchmarkPausePopup;
  static constexpr const char* GAME_EXTRA_STAGE_CLEAR_POPUP_PATH = Addresses::kExtraStageClearPopup;
  static constexpr const char* GAME_EXTRA_STAGE_OVER_POPUP_PATH = Addresses::kExtraStageOverPopup;
  static constexpr const char* GAME_EXTRA_STAGE_PAUSE_POPUP_PATH = Addresses::kExtraStagePausePopup;
  static constexpr const char* GAME_DUMMY_STAGE_PAUSE_POPUP_PATH = Addresses::kDummyPausePopup;
  static constexpr const char* GAME_INFINITY_CLEAR_POPUP_PATH = Addresses::kInfinityClearPopup;
  static constexpr const char* GAME_INFINITY_OVER_POPUP_PATH = Addresses::kInfinityOverPopup;
  static constexpr const char* GAME_INFINITY_PAUSE_POPUP_PATH = Addresses::kInfinityPausePopup;
  static constexpr const char* MODULE_DROP_BOX_TEMPLATE_PATH = Addresses::kModuleDropBox;

  Enum_GameMode gameMode = Enum_GameMode::Mode_Sector;
  engine::Ref<PlayerCharacterBehaviour> player;

  // Run totals: collected currencies and the benchmark's modules (module id -> count).
  RunCurrencyMap dict_Currency;
  // Totals the HUD rows are told at the end of the frame, by currency: a sorted list that
  // keeps its room, so collecting allocates nothing.
  std::vector<std::pair<CurrencyType, int>> pendingCurrencyUI;
  // HUD rows showing a currency's run total; each is told the new total.
  std::map<CurrencyType, std::vector<std::function<void(int)>>> ui_Data_Slots;
  int lastModuleLevel = 1;
  int lastModuleDropId = 80;
  std::map<int, int> dict_ModuleBenchmark;
  bool isAlreadyDirectDrop = false;

  bool isWillWin = false;
  bool isWin = false;
  bool isGameOver = false;
  bool isWillGameOver = false;
  bool isWaitTime = false;
  bool d_IsWin = false;
  bool d_IsGameOver = false;
  bool isPendingBackgroundPause = false;
  engine::Ref<PopupBaseBehaviour> pausePopup;

  // The overclock level or extra-stage group the result popups are told about.
  int resultGroupId = 0;
  int resultDataId = 0;

  engine::Behaviour& Host() override { return *this; }
  bool IsWin() const override { return isWin; }
  bool IsGameOver() const override { return isGameOver; }
  void MarkWillWin() override { isWillWin = true; }
  void SetWaitTime(bool waiting) override { isWaitTime = waiting; }
  PlayerCharacterBehaviour* Player() const override;
  bool IsWaitTime() const { return isWaitTime; }
  PopupBaseBehaviour* PausePopup() const { return pausePopup.Get(); }

  // Every run gets its own number; a pickup remembers the run it was dropped in, so one
  // left over from an ended run never credits a later one.
  std::uint32_t RunId() const override { return runId_; }

  bool IsDecided() const override { return isWin || isGameOver || isWillWin || isWillGameOver || runBanked_; }
  // Ignored once the run is decided (or about to be); the HUD hears of it late in the frame.
  void AddCurrency(CurrencyType type, int amount) override;
  // Also after the run is decided; the HUD rows are told at once.
  void AddForceCurrency(CurrencyType type, int amount) override;
  void AddModuleToInventory(int moduleId, int amount) override;
  // One module of a benchmark drop group, dropped at a position; counted here until the
  // module pickups of the benchmark exist.
  void AddModuleBenchmark(int level, int dropId, engine::Vector3 position);
  int moduleBenchmarkDrops = 0;
  // One bonus module of a drop group straight into the tally, without a box.
  void AddModuleDirectBenchmark(int moduleLevel, int moduleDropId);
  // Whether the run's bonus draws are done; marks them done.
  bool IsAlreadyDirectDrop();
  // The bonus draws of a benchmark run (module_reward_add of them), once per run.
  void DrawBonusModules();
  // Where a thrown module box lands: inside the player's area and the camera view.
  engine::Vector3 GetRandomPositionInPlayerArea() const;
  void DropModuleItem(int moduleId, engine::Vector3 dropPosition);
  float playerAreaLeft = -8, playerAreaRight = 8, playerAreaBottom = -7, playerAreaTop = 5;
  float throwDuration = 0.8f, rotationDuration = 1.2f;
  float rotationSpeedMin = 360, rotationSpeedMax = 720;
  std::int64_t Currency(CurrencyType type) const;
  int ModuleCount(int moduleId) const;

  // A lying pickup, filed by its currency: RAM, Cache, Script and Unknown are rare.
  void RegisterItemDrop(engine::Behaviour& item, CurrencyType type) override;
  void UnregisterItemDrop(engine::Behaviour& item) override;
  std::size_t RareItemCount() const;
  std::size_t OrdinaryItemCount() const;

  void SetBossGauge(bool shown) override { bossGaugeShown = shown; }
  // Each reset is counted, so the HUD empties its gauge at every phase, even one whose
  // appear time equals the last.
  void ResetBossGauge() override {
    bossAppearTime = 0.0f;
    ++bossGaugeResets;
  }
  void SetBossAppearTime(float seconds) override { bossAppearTime = seconds; }
  // The boss arms the gauge and, in a sector, the win check.
  void SetAppearBoss(EnemyCharacterBehaviour& boss) override;
  bool bossGaugeShown = false;
  float bossAppearTime = 0.0f;
  int bossGaugeResets = 0;
  bool isAppearBoss = false;
  engine::Ref<EnemyCharacterBehaviour> appearedBoss;

  // Opens the mode's pause popup and takes the input from targetScript until it closes.
  void OpenPausePopup(engine::Component& targetScript);
  // The phone's background and focus notifications, forwarded by the stage's controller
  // (targetScript): coming back from the background or losing focus opens the pause popup
  // once, unless TryOpenAutoPausePopup finds a reason not to (IngameAutoPause.cpp).
  void OnMobileApplicationPause(bool pauseStatus, engine::Component& targetScript);
  void OnMobileApplicationFocus(bool hasFocus, engine::Component& targetScript);
  // Opens the pause popup unless the run is a benchmark, decided or banked, the player is
  // dead, a pause popup is open, targetScript does not own the input, all input is blocked
  // or a scene is loading or waits for activation.
  void TryOpenAutoPausePopup(engine::Component& targetScript);

  // Called by a pause popup's Back once it banked the run: the live totals are emptied
  // and nothing more is decided or counted, so nothing is credited twice.
  void MarkRunBanked();
  bool IsRunBanked() const { return runBanked_; }

  // The result popup last opened (win or fail), for inspection.
  engine::Ref<UI_StageResult> resultPopup;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  static bool IsRare(CurrencyType type);
  bool IsPlayerDead();
  bool IsBossGone() const;
  void OnWin();
  void OnFail();
  void FinishWin();
  UI_StageResult* OpenResult(const char* address, Enum_ResultType type);
  StageResultData ResultData();
  void PushCurrencyRows(CurrencyType type, int total);

  std::uint32_t runId_ = 0;
  bool runBanked_ = false;
  bool winRoutinePending_ = false;
  float winSweepElapsed_ = 0;
  bool missingPlayerLogged_ = false;
  std::vector<engine::Ref<engine::Behaviour>> rareItems_;
  std::vector<engine::Ref<engine::Behaviour>> ordinaryItems_;
  // Where each lying pickup sits in its list, so filing and removal stay constant-time with
  // thousands lying (the win sweep collects them by the hundred a frame). Checked against
  // the list, which pruning compacts; a stale slot files every pickup afresh.
  using ItemSlots = std::unordered_map<const engine::Behaviour*, std::size_t>;
  ItemSlots rareSlots_;
  ItemSlots ordinarySlots_;
  static std::size_t SlotOf(const std::vector<engine::Ref<engine::Behaviour>>& list, ItemSlots& slots,
                            const engine::Behaviour& item);
};
