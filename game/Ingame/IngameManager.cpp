/*
 * Drives a stage run from its first frame to its result. Update tests the mode's win rule before
 * the loss rule; a loss opens its popup in the same call, while a win only marks the run and
 * leaves FinishWin to LateUpdate. Collected currency goes into dict_Currency and into a queue that
 * LateUpdate hands to the HUD rows. The popups get pointers to the live totals, so bonus draws
 * must come before InitResult and clearing after it. The lying pickups are kept in two unordered
 * lists, with a slot map beside each that may be out of date.
 */
#include "game/Ingame/IngameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Character/Character2DController.h"
#include "game/Character/DropItemBehaviour.h"
#include "game/Character/DropItemData.h"
#include "game/Character/DropItemPool.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/EnemyManager.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/Ingame/BenchmarkModulePick.h"
#include "game/Ingame/ModuleBoxThrow.h"
#include "game/Ingame/StageExit.h"
#include "game/SaveData/SaveDataManager.h"

// This library sits below the characters: it reads their fields and calls them only
// through virtual functions, so it needs their headers but none of their code.

namespace {
// Awake increments before it reads, so the first run is 1 and 0 stays the number of a controller
// not yet awake.
std::uint32_t nextRunId = 0;

// The sum is taken in 64 bits because signed int overflow is undefined: 2147483647 + 1 stays at
// 2147483647.
int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class T>
void Prune(std::vector<engine::Ref<T>>& list) {
  // Erasing shifts the later entries down, which leaves their recorded slots out of date until
  // SlotOf notices.
  std::erase_if(list, [](const engine::Ref<T>& r) { return !r.IsAlive(); });
}

void AllInputs(bool on) {
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->SetAllInputScriptActive(on);
}
}  // namespace

IngameManager::IngameManager() {
  // The finder looks the instance up when it is called instead of keeping `this`, so it also
  // serves the controller of a later stage.
  CombatRun::SetFinder([]() -> CombatRun* { return ApplicationIsQuitting() ? nullptr : instance(); });
}

PlayerCharacterBehaviour* IngameManager::Player() const { return player.Get(); }

void IngameManager::Awake() {
  CreateInstance();
  runId_ = ++nextRunId;
  // The pickup pool outlives scenes: a new run must not start with the old run's pickups.
  if (DropItemPool* pool = DropItemPool::existing()) pool->ClearAllPools();
}

bool IngameManager::IsPlayerDead() {
  PlayerCharacterBehaviour* p = player.Get();
  if (!p) {
    // A scene without a player can still be left through the pause popup.
    if (!missingPlayerLogged_)
      engine::Log::Warning("[IngameManager] No player in the stage; the run treats it as alive.");
    missingPlayerLogged_ = true;
    return false;
  }
  return p->isDead;
}

// A destroyed boss counts as gone, but so does one that never came; the sector rule therefore also
// asks for isAppearBoss.
bool IngameManager::IsBossGone() const {
  const EnemyCharacterBehaviour* b = appearedBoss.Get();
  return !b || b->isDead;
}

void IngameManager::Update() {
  // The d_ flags rise here, in an Update after the one that decided the run, not in OnWin or
  // OnFail.
  if (isGameOver) {
    d_IsGameOver = true;
    return;
  }
  if (isWin) {
    d_IsWin = true;
    return;
  }
  if (runBanked_) return;
  // While the next scene waits to be activated this run is over; deciding it now would
  // credit the run a second time.
  const SceneAssetLoader& loader = SceneAssetLoader::instance();
  if (loader.IsLoading() || loader.IsLoadedButNotActivated()) return;

  bool won = false;
  switch (gameMode) {
    case Enum_GameMode::Mode_Sector: won = isAppearBoss && IsBossGone(); break;
    case Enum_GameMode::Mode_Overclock:
    case Enum_GameMode::Mode_ExtraStage: won = isWillWin; break;
    case Enum_GameMode::Mode_Benchmark:
      // With the win flag up, the wall is not looked at. Otherwise the overrun only kills the
      // player, and IsPlayerDead below turns that into the loss once isDead is set.
      won = isWillWin;
      // The head of the wall reaching the bottom ends the run: the player is overrun.
      if (!won)
        if (const EnemyManager* enemies = EnemyManager::Current())
          if (const EnemyCharacterBehaviour* head = enemies->GetEnemy(0);
              head && head->IsFirewall() &&
              head->transform().position().y <= EnemyManager::Benchmark::EndPositionY)
            if (PlayerCharacterBehaviour* p = player.Get(); p && !p->isDead) p->Die();
      break;
    case Enum_GameMode::Mode_Dummy:
    case Enum_GameMode::Mode_Infinity: break;
  }
  // The win is tested first, so a player who dies in the frame the run is won still wins.
  if (won) {
    OnWin();
    return;
  }
  if (IsPlayerDead() || isWillGameOver) OnFail();
}

void IngameManager::OnWin() {
  // From here IsDecided holds and AddCurrency adds nothing more; what FinishWin still credits goes
  // through AddForceCurrency.
  isWin = true;
  // The rest waits for the end of this frame, so the frame's last pickups are filed.
  winRoutinePending_ = true;
  winSweepElapsed_ = 0;
  // The benchmark sweeps the pickups still lying before its result opens.
  if (gameMode == Enum_GameMode::Mode_Benchmark)
    if (PlayerCharacterBehaviour* p = player.Get()) p->SetItemMagnetRadius(1000);
}

void IngameManager::FinishWin() {
  winRoutinePending_ = false;
  Prune(rareItems_);
  // The loop runs over a copy, so an UnregisterItemDrop call while pickups are being destroyed,
  // which reorders and shrinks rareItems_, cannot disturb it.
  const std::vector<engine::Ref<engine::Behaviour>> rare = rareItems_;
  for (const auto& ref : rare) {
    // The list holds plain Behaviour references, so this cast relies on every pickup registered as
    // rare being a DropItemBehaviour.
    auto* item = static_cast<DropItemBehaviour*>(ref.Get());
    if (!item) continue;
    AddForceCurrency(item->currencyType, item->amount);
    engine::Destroy(&item->gameObject());
  }
  // rareSlots_ may keep old entries; SlotOf checks each against the list before using it.
  rareItems_.clear();
  if (PlayerCharacterBehaviour* p = player.Get()) p->SetItemMagnetDisabled();
  // Must precede OpenResult, which hands the module tally to the popup.
  if (gameMode == Enum_GameMode::Mode_Benchmark) DrawBonusModules();
  switch (gameMode) {
    case Enum_GameMode::Mode_Sector: OpenResult(GAME_SECTOR_CLEAR_POPUP_PATH, Enum_ResultType::Win); break;
    case Enum_GameMode::Mode_Overclock:
      OpenResult(GAME_OVERCLOCK_CLEAR_POPUP_PATH, Enum_ResultType::Win);
      break;
    case Enum_GameMode::Mode_Benchmark:
      OpenResult(GAME_BENCHMARK_CLEAR_POPUP_PATH, Enum_ResultType::Win);
      dict_ModuleBenchmark.clear();
      break;
    case Enum_GameMode::Mode_ExtraStage:
      OpenResult(GAME_EXTRA_STAGE_CLEAR_POPUP_PATH, Enum_ResultType::Win);
      break;
    case Enum_GameMode::Mode_Dummy:
    case Enum_GameMode::Mode_Infinity: break;
  }
  dict_Currency.clear();
}

// Unlike a win, a loss credits none of the rare pickups still lying.
void IngameManager::OnFail() {
  isGameOver = true;
  switch (gameMode) {
    case Enum_GameMode::Mode_Sector:
      OpenResult(GAME_SECTOR_OVER_POPUP_PATH, Enum_ResultType::Fail);
      dict_Currency.clear();
      break;
    case Enum_GameMode::Mode_Overclock:
      OpenResult(GAME_OVERCLOCK_OVER_POPUP_PATH, Enum_ResultType::Fail);
      dict_Currency.clear();
      break;
    case Enum_GameMode::Mode_Benchmark:
      DrawBonusModules();
      OpenResult(GAME_BENCHMARK_OVER_POPUP_PATH, Enum_ResultType::Fail);
      dict_ModuleBenchmark.clear();
      break;
    case Enum_GameMode::Mode_ExtraStage:
      OpenResult(GAME_EXTRA_STAGE_OVER_POPUP_PATH, Enum_ResultType::Fail);
      dict_Currency.clear();
      break;
    case Enum_GameMode::Mode_Infinity:
      OpenResult(GAME_INFINITY_OVER_POPUP_PATH, Enum_ResultType::Fail);
      dict_Currency.clear();
      break;
    case Enum_GameMode::Mode_Dummy:
      break;  // the training stage goes on: no popup, the inputs and totals stay
  }
}

// The maps are passed by pointer, not copied: whatever a popup reads after its InitResult may
// already have been cleared by the caller.
StageResultData IngameManager::ResultData() {
  return StageResultData{gameMode, &dict_Currency, &dict_ModuleBenchmark, resultGroupId, resultDataId};
}

UI_StageResult* IngameManager::OpenResult(const char* address, Enum_ResultType type) {
  AllInputs(false);
  UI_StageResult* popup = PopupManager::instance()->InstantiatePopup<UI_StageResult>(address);
  if (!popup) {
    // Without its popup the player would be left with every input off.
    engine::Log::Error(fmt::format("[IngameManager] Result popup missing: {}", address));
    AllInputs(true);
    StageExit::ReturnNodeScene();
    return nullptr;
  }
  {
    // A result's banked currencies, clears and unlocks are saved whole or not at all.
    SaveDataManager::Commit commit(SaveDataManager::instance());
    popup->InitResult(type, ResultData());
  }
  if (type != Enum_ResultType::Pause) resultPopup = popup;
  return popup;
}

void IngameManager::OpenPausePopup(engine::Component& targetScript) {
  const char* address = nullptr;
  switch (gameMode) {
    case Enum_GameMode::Mode_Sector: address = GAME_SECTOR_PAUSE_POPUP_PATH; break;
    case Enum_GameMode::Mode_Overclock: address = GAME_OVERCLOCK_PAUSE_POPUP_PATH; break;
    case Enum_GameMode::Mode_Benchmark:
      // The bonus is drawn at the first pause so that it is in the tally the popup gets. It is
      // drawn once per run: with a bonus of 2, the first pause adds 2 modules and the later result
      // adds none.
      DrawBonusModules();
      address = GAME_BENCHMARK_PAUSE_POPUP_PATH;
      break;
    case Enum_GameMode::Mode_ExtraStage: address = GAME_EXTRA_STAGE_PAUSE_POPUP_PATH; break;
    case Enum_GameMode::Mode_Dummy: address = GAME_DUMMY_STAGE_PAUSE_POPUP_PATH; break;
    case Enum_GameMode::Mode_Infinity: address = GAME_INFINITY_PAUSE_POPUP_PATH; break;
  }
  if (!address) return;
  UI_StageResult* popup = PopupManager::instance()->InstantiatePopup<UI_StageResult>(address);
  // The input has not been touched yet, so a missing popup leaves the stage playable.
  if (!popup) {
    engine::Log::Error(fmt::format("[IngameManager] Pause popup missing: {}", address));
    return;
  }
  popup->InitResult(Enum_ResultType::Pause, ResultData());
  pausePopup = popup;
  // The close action holds references that can be tested for life, as the stage or the script may
  // be gone when the popup closes.
  engine::Ref<engine::Component> target(&targetScript);
  engine::Ref<IngameManager> self(this);
  popup->SetCloseAction([self, target]() {
    // Emptying pausePopup is what lets the automatic pause open a popup again.
    if (IngameManager* run = self.Get()) run->pausePopup = nullptr;
    if (HalcyInputManager* input = HalcyInputManager::instance(); input && target.IsAlive())
      input->SetInputScriptActive(target.Get(), true);
  });
  if (HalcyInputManager* input = HalcyInputManager::instance())
    input->SetInputScriptActive(&targetScript, false);
}

// Setting runBanked_ stops Update, AddForceCurrency and AddModuleToInventory as well as
// AddCurrency. The queue is emptied too, so LateUpdate tells the HUD no total of the banked run.
void IngameManager::MarkRunBanked() {
  runBanked_ = true;
  dict_Currency.clear();
  dict_ModuleBenchmark.clear();
  pendingCurrencyUI.clear();
}

void IngameManager::LateUpdate() {
  if (winRoutinePending_) {
    // The benchmark waits up to 5 s of game time for the magnet to bring the pickups in.
    Prune(ordinaryItems_);
    // Other modes finish on the first pass. The benchmark finishes as soon as no ordinary pickup
    // is left, or after about 300 frames at 60 frames per second.
    if (gameMode == Enum_GameMode::Mode_Benchmark && winSweepElapsed_ < 5.0f && !ordinaryItems_.empty())
      winSweepElapsed_ += engine::Time::deltaTime();
    else FinishWin();
  }
  // Runs after FinishWin on purpose: the queue holds totals by value, so the rows still hear the
  // final ones although dict_Currency is already empty.
  if (pendingCurrencyUI.empty()) return;
  // By index, with a copy: a row told its total may add currency (no iterator to lose).
  for (std::size_t i = 0; i < pendingCurrencyUI.size(); ++i) {
    const auto [type, total] = pendingCurrencyUI[i];
    PushCurrencyRows(type, total);
  }
  pendingCurrencyUI.clear();
}

// A currency without rows is a normal case. A row may add currency when called, but must not add
// or remove rows of its own currency, since the loop holds iterators into that vector.
void IngameManager::PushCurrencyRows(CurrencyType type, int total) {
  auto it = ui_Data_Slots.find(type);
  if (it == ui_Data_Slots.end()) return;
  for (const auto& row : it->second)
    if (row) row(total);
}

void IngameManager::AddCurrency(CurrencyType type, int amount) {
  if (IsDecided()) return;
  int& total = dict_Currency[type];
  total = SaturatingAdd(total, amount);
  // The queue holds at most one entry per currency, always the newest total. From 10, gains of 5
  // and 3 in one frame write 15 and then 18, and the rows are called once with 18.
  auto at = std::lower_bound(pendingCurrencyUI.begin(), pendingCurrencyUI.end(), type,
                             [](const auto& entry, CurrencyType t) { return entry.first < t; });
  if (at != pendingCurrencyUI.end() && at->first == type) at->second = total;
  else pendingCurrencyUI.insert(at, {type, total});
}

void IngameManager::AddForceCurrency(CurrencyType type, int amount) {
  if (runBanked_) return;
  int& total = dict_Currency[type];
  total = SaturatingAdd(total, amount);
  // A queued total is older than this one and would overwrite it on the HUD: with 15 queued and 10
  // forced, the rows would show 25 and then fall back to 15.
  std::erase_if(pendingCurrencyUI, [type](const auto& entry) { return entry.first == type; });
  PushCurrencyRows(type, total);
}

void IngameManager::AddModuleToInventory(int moduleId, int amount) {
  // Only banking stops this, not a decided run, because the bonus draws of FinishWin and OnFail
  // come after the decision.
  if (runBanked_) return;
  int& count = dict_ModuleBenchmark[moduleId];
  count = SaturatingAdd(count, amount);
}

std::int64_t IngameManager::Currency(CurrencyType type) const {
  // A lookup with [] would add a zero entry to the map the popups are given.
  auto it = dict_Currency.find(type);
  return it == dict_Currency.end() ? 0 : it->second;
}

int IngameManager::ModuleCount(int moduleId) const {
  auto it = dict_ModuleBenchmark.find(moduleId);
  return it == dict_ModuleBenchmark.end() ? 0 : it->second;
}

bool IngameManager::IsRare(CurrencyType type) {
  return type == CurrencyType::RAM || type == CurrencyType::Cache || type == CurrencyType::Script ||
         type == CurrencyType::Unknown;
}

// Returns the item's index, or the largest size_t if it is not filed. Every live filed pickup has
// a key, though perhaps with an old index, so a missing key is final and needs no search.
std::size_t IngameManager::SlotOf(const std::vector<engine::Ref<engine::Behaviour>>& list, ItemSlots& slots,
                                  const engine::Behaviour& item) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  auto it = slots.find(&item);
  if (it == slots.end()) return kNone;
  // With pickups at 0, 1 and 2, pruning the first moves the third to 1 while its slot still says
  // 2. That fails the size test, and one pass over the list then corrects all slots, so the next
  // lookups are direct again.
  if (it->second < list.size() && list[it->second].Get() == &item) return it->second;
  // The list was compacted, or the address belonged to a pickup since gone.
  slots.clear();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (const engine::Behaviour* live = list[i].Get()) slots[live] = i;
  it = slots.find(&item);
  return it == slots.end() ? kNone : it->second;
}

void IngameManager::RegisterItemDrop(engine::Behaviour& item, CurrencyType type) {
  const bool rare = IsRare(type);
  auto& list = rare ? rareItems_ : ordinaryItems_;
  ItemSlots& slots = rare ? rareSlots_ : ordinarySlots_;
  // Registering the same pickup twice under the same rarity leaves one entry, so it is counted and
  // credited once.
  if (SlotOf(list, slots, item) != static_cast<std::size_t>(-1)) return;
  slots[&item] = list.size();
  list.emplace_back(&item);
}

void IngameManager::UnregisterItemDrop(engine::Behaviour& item) {
  // Both lists are searched because the caller gives no currency; a pickup in neither is ignored.
  for (auto [list, slots] :
       {std::pair{&rareItems_, &rareSlots_}, std::pair{&ordinaryItems_, &ordinarySlots_}}) {
    const std::size_t at = SlotOf(*list, *slots, item);
    if (at == static_cast<std::size_t>(-1)) continue;
    (*list)[at] = list->back();
    // The last entry has taken the freed place, so removal shifts nothing but does not keep the
    // order. Removing index 1 of 4 moves the entry at 3 to 1, and its slot is rewritten below;
    // removing the last one moves nothing.
    list->pop_back();
    slots->erase(&item);
    if (at < list->size())
      if (const engine::Behaviour* moved = (*list)[at].Get()) (*slots)[moved] = at;
  }
}

std::size_t IngameManager::RareItemCount() const {
  // Dead references stay in the list until the next prune, so its size would count too many.
  return static_cast<std::size_t>(
      std::count_if(rareItems_.begin(), rareItems_.end(), [](const auto& r) { return r.IsAlive(); }));
}

std::size_t IngameManager::OrdinaryItemCount() const {
  return static_cast<std::size_t>(
      std::count_if(ordinaryItems_.begin(), ordinaryItems_.end(), [](const auto& r) { return r.IsAlive(); }));
}

void IngameManager::SetAppearBoss(EnemyCharacterBehaviour& boss) {
  // A later boss replaces an earlier one, and the sector win then depends on the newest alone.
  appearedBoss = &boss;
  isAppearBoss = true;
}

void IngameManager::AddModuleBenchmark(int level, int dropId, engine::Vector3 position) {
  // The level only rises while the drop group is always the latest: level 5 followed by level 3
  // keeps 5 with the second group. DrawBonusModules uses both.
  lastModuleLevel = std::max(lastModuleLevel, level);
  lastModuleDropId = dropId;
  ++moduleBenchmarkDrops;
  if (const std::optional<std::int32_t> module = PickBenchmarkModuleFromTables(dropId))
    DropModuleItem(*module, position);
}

void IngameManager::AddModuleDirectBenchmark(int moduleLevel, int moduleDropId) {
  lastModuleLevel = std::max(lastModuleLevel, moduleLevel);
  lastModuleDropId = moduleDropId;
  if (const std::optional<std::int32_t> module = PickBenchmarkModuleFromTables(moduleDropId))
    AddModuleToInventory(*module, 1);
}

bool IngameManager::IsAlreadyDirectDrop() {
  // Reading and marking are one step: the first call returns false, later ones true, so a caller
  // that gets false must do the draws.
  const bool done = isAlreadyDirectDrop;
  isAlreadyDirectDrop = true;
  return done;
}

void IngameManager::DrawBonusModules() {
  if (IsAlreadyDirectDrop()) return;
  // The count is read at the first call, so a later rise of the stat adds nothing. Zero or less
  // draws none, and before any drop the initial level 1 and group 80 are used.
  const int n = PlayerCharacterBehaviour::status().module_reward_add.Value().ToInt();
  for (int i = 0; i < n; ++i) AddModuleDirectBenchmark(lastModuleLevel, lastModuleDropId);
}

engine::Vector3 IngameManager::GetRandomPositionInPlayerArea() const {
  float left = playerAreaLeft, right = playerAreaRight, bottom = playerAreaBottom, top = playerAreaTop;
  const PlayerCharacterBehaviour* p = player.Get();
  // The area is cut down to what the camera shows: -8 to 8 with a view of -3 to 12 leaves -3 to 8,
  // which the margins below narrow to -2.5 to 7.5.
  if (const auto* mover = p ? p->GetComponent<Character2DController>() : nullptr) {
    float l = 0, r = 0, b = 0, t = 0;
    mover->GetCameraBounds(l, r, b, t);
    left = std::max(left, l);
    bottom = std::max(bottom, b);
    right = std::min(right, r);
    top = std::min(top, t);
  }
  if (left >= right || bottom >= top) {
    engine::Log::Warning("플레이어 이동 가능 영역과 카메라 영역의 교집합이 없습니다!");
    return p ? p->transform().position() : engine::Vector3{};
  }
  // Each side gives up 0.5 only if the range stays non-empty. From 0 to 0.8 the left margin is
  // dropped and the right kept, giving 0 to 0.3; from 0 to 0.4 both are dropped.
  const float lo = left + 0.5f < right - 0.5f ? left + 0.5f : left;
  const float hi = right - 0.5f > lo ? right - 0.5f : right;
  const float blo = bottom + 0.5f < top - 0.5f ? bottom + 0.5f : bottom;
  const float bhi = top - 0.5f > blo ? top - 0.5f : top;
  return {engine::Random::Range(lo, hi), engine::Random::Range(blo, bhi), 0};
}

void IngameManager::DropModuleItem(int moduleId, engine::Vector3 dropPosition) {
  const engine::Ref<engine::GameObject> prototype =
      engine::Engine::Current().assets().LoadTemplate(MODULE_DROP_BOX_TEMPLATE_PATH);
  if (!prototype) {
    engine::Log::Warning(std::string("모듈 박스 프리팹을 로드할 수 없습니다: ") +
                         MODULE_DROP_BOX_TEMPLATE_PATH);
    return;
  }
  engine::GameObject* box = engine::Instantiate(prototype, dropPosition, engine::Quaternion::identity);
  if (!box) return;
  auto* item = engine::FindComponent<DropItemBehaviour>(*box);
  if (!item) item = &engine::AddComponentTo<DropItemBehaviour>(*box);
  item->InitItem(DropItemData::CreateModuleData(moduleId, 1));
  auto& flight = engine::AddComponentTo<ModuleBoxThrow>(*box);
  // Filled in right after the component is added, because its Start places the box at `start`. The
  // landing point is drawn once here and stays fixed for the flight.
  flight.start = dropPosition;
  flight.target = GetRandomPositionInPlayerArea();
  flight.throwDuration = throwDuration;
  flight.rotationDuration = rotationDuration;
  flight.rotationSpeed = engine::Random::Range(rotationSpeedMin, rotationSpeedMax);
}
