/*
 * Turns the sector table and the save into a bar fill, a percentage and dot colours, and runs one
 * coroutine that pulses a single dot. Awake indexes the colour overrides before Start does the
 * first refresh, and the dots read that index rather than the list, so a later edit to the list
 * alone changes nothing. A dot refresh stops the old blink before it chooses the next dot, and
 * disabling the component stops it too.
 */
#include "game/UI/Hud/UI_StageProgression.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/Records/Save_SectorData.h"

void UI_StageProgression::Awake() {
  _dotColorOverrideMap.clear();
  for (const DotColorOverride& o : dotColorOverrides) {
    // Numbers from 1 become indexes from 0: dot 3 is stored under 2, and a number of 0 or less is
    // skipped.
    const int key = o.dotIndex - 1;
    if (key < 0) continue;
    _dotColorOverrideMap.emplace(key, o);  // the first override of a dot wins
  }
}

void UI_StageProgression::Start() { Refresh(); }

void UI_StageProgression::OnDisable() { StopBlink(); }

void UI_StageProgression::Refresh() {
  RefreshBar();
  RefreshDots();
}

void UI_StageProgression::RefreshBar() {
  if (!progressBar) {
    engine::Log::Warning("Progress bar is not assigned in the inspector.");
    return;
  }
  const auto cleared = static_cast<int>(SaveDataManager::instance().Sector().size());
  const auto total = static_cast<int>(DataTableLoader::instance().Mode_Sector().size());
  // Guards the division for an empty table. With 3 save rows and 8 table rows the ratio is 0.375
  // and the text "37.5%".
  if (total > 0) {
    const float ratio = static_cast<float>(cleared) / static_cast<float>(total);
    progressBar->SetFillAmount(ratio);
    if (progressText) progressText->SetText(engine::Format("{0:0.0}%", ratio * 100.0f));
  } else {
    progressBar->SetFillAmount(0);
    if (progressText) progressText->SetText("0.0%");
  }
}

void UI_StageProgression::StopBlink() {
  if (_blinkingRoutine.IsRunning()) StopRoutine(_blinkingRoutine);
  _blinkingRoutine = {};
  blinkingDot_ = -1;
}

void UI_StageProgression::RefreshDots() {
  if (dotImages.empty()) return;
  // Must come before the recolouring, or the old coroutine would go on painting its dot over the
  // new colour.
  StopBlink();
  std::vector<int> ids;
  for (const auto& [id, row] : DataTableLoader::instance().Mode_Sector()) ids.push_back(id);
  if (ids.empty()) return;
  // Dot i stands for the i-th smallest ID, whatever order the table is walked in.
  std::sort(ids.begin(), ids.end());
  const SaveDataManager& save = SaveDataManager::instance();
  int firstUncleared = -1;
  for (int i = 0; i < static_cast<int>(dotImages.size()); ++i) {
    engine::Image* dot = dotImages[i].Get();
    // An empty slot still uses up its index, so its sector has no dot and is passed over when the
    // blinking one is chosen.
    if (!dot) continue;
    if (i >= static_cast<int>(ids.size())) {
      engine::SetActive(dot->gameObject(), false);
      continue;
    }
    engine::SetActive(dot->gameObject(), true);
    const auto o = _dotColorOverrideMap.find(i);
    const DotColorOverride* over = o == _dotColorOverrideMap.end() ? nullptr : &o->second;
    if (save.GetSectorCleared(ids[i])) {
      dot->SetColor(over && over->overrideClearedColor ? over->clearedColor : clearedDotColor);
    } else {
      dot->SetColor(over && over->overrideLockedColor ? over->lockedColor : lockedDotColor);
      if (firstUncleared < 0) firstUncleared = i;
    }
  }
  if (firstUncleared < 0 || !dotImages[firstUncleared]) return;
  const auto o = _dotColorOverrideMap.find(firstUncleared);
  const DotColorOverride* over = o == _dotColorOverrideMap.end() ? nullptr : &o->second;
  // The start colour falls back from the dot's blink base to its locked override, then to the
  // shared locked colour, so by default the pulse starts from the look of a locked dot.
  const engine::Color from = over && over->overrideBlinkBaseColor ? over->blinkBaseColor
                             : over && over->overrideLockedColor  ? over->lockedColor
                                                                  : lockedDotColor;
  blinkingDot_ = firstUncleared;
  _blinkingRoutine = StartRoutine(Blink(dotImages[firstUncleared], from));
}

engine::Routine UI_StageProgression::Blink(engine::Ref<engine::Image> dot, engine::Color from) {
  if (dot) dot->SetColor(from);
  const double start = engine::Time::time();
  while (dot) {
    co_await engine::WaitForNextFrame();
    // The dot may have been destroyed during the wait, so it is tested again before use.
    if (!dot) break;
    // At a speed of 1.5 one full pulse takes 2 / 1.5 = 1.33 s. A t of 0.5 gives x = 0.5, 1 gives
    // the full blink colour, and 1.5 gives 0.5 again on the way back.
    const double t = (engine::Time::time() - start) * blinkSpeed;
    // A ping-pong between 0 and 1.
    const float x = std::clamp(static_cast<float>(1.0 - std::fabs(std::fmod(t, 2.0) - 1.0)), 0.0f, 1.0f);
    const engine::Color to = currentDotBlinkColor;
    dot->SetColor({from.r + (to.r - from.r) * x, from.g + (to.g - from.g) * x, from.b + (to.b - from.b) * x,
                   from.a + (to.a - from.a) * x});
  }
}
