/*
 * Paints the state of DataMiningManager onto labels, fill images and buttons, and passes hold and
 * claim presses back to it. Initialisation binds the buttons, subscribes to four manager events
 * and paints once. After that an event repaints its own group of widgets, while the pick animation
 * and the lack-of-capacity label are polled per frame. Number labels go through a NumberTextCache,
 * so frequent events cost little when nothing changed. The manager is looked up at the moment of
 * use and checked for null instead of being kept as a pointer.
 */
#include "game/UI/HubMenu/UI_DataMining.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataMining/DataMiningManager.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/RefreshManager.h"

namespace {
DataMiningManager* Manager() { return DataMiningManager::instance(); }
}  // namespace

// The label's current text is compared as well as the value, because the label can be written past
// the cache. If the cost showed 500, then "-", then 500 again, the bits still match but the text
// does not, so the number is written once more.
void UI_DataMining::NumberTextCache::Set(engine::Text* label, const char* format, double value,
                                         const char* suffix) {
  if (!label) return;
  const auto bits = std::bit_cast<std::int64_t>(value);
  if (isCached && bits == valueBits && label->text() == writtenText) return;
  Write(*label, bits, engine::FormatDouble(value, format) + suffix);
}

void UI_DataMining::NumberTextCache::Set(engine::Text* label, const char* format, float value,
                                         const char* suffix) {
  if (!label) return;
  // Widening a float to double is exact, so no change in the value is lost by comparing the wider
  // bits.
  const auto bits = std::bit_cast<std::int64_t>(static_cast<double>(value));
  if (isCached && bits == valueBits && label->text() == writtenText) return;
  Write(*label, bits, engine::FormatFloat(value, format) + suffix);
}

void UI_DataMining::NumberTextCache::Write(engine::Text& label, std::int64_t bits, std::string text) {
  // The label must take the text before the move below, which leaves `text` in an unspecified
  // state.
  label.SetText(text);
  writtenText = std::move(text);
  valueBits = bits;
  isCached = true;
}

void UI_DataMining::SetTextIfChanged(engine::Text* label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}

void UI_DataMining::OnInitUIElement() {
  BindButtons();
  SubscribeToManagerEvents();
  Refresh();
}

void UI_DataMining::BindButtons() {
  if (HoldButton* hold = btn_InputHold.Get())
    hold->SetHoldAction([] {
      if (DataMiningManager* m = Manager()) m->DepositHoldOnePercent();
    });
  if (SimpleButton* claim = btn_CacheGet.Get())
    claim->SetClickAction([] {
      if (DataMiningManager* m = Manager()) m->ClaimCache();
    });
}

// A nonzero statsId stands for the whole set of four subscriptions, so a repeated call adds no
// duplicate listeners. The listeners capture a bare `this` and therefore have to be removed before
// the screen is destroyed.
void UI_DataMining::SubscribeToManagerEvents() {
  DataMiningManager* m = Manager();
  if (!m || statsId != 0) return;
  statsId = m->OnStatsUpdated.AddListener([this] { RefreshStatsUI(); });
  capacityId = m->OnCapacityUpdated.AddListener([this] { RefreshCapacityUI(); });
  conversionId = m->OnConversionUpdated.AddListener([this] { RefreshConversionUI(); });
  cacheId = m->OnCacheUpdated.AddListener([this] { RefreshCacheUI(); });
}

void UI_DataMining::UnsubscribeFromManagerEvents() {
  // The quitting test comes before Manager(), so the singleton is not requested during shutdown.
  if (statsId == 0 || DataMiningManager::ApplicationIsQuitting()) return;
  if (DataMiningManager* m = Manager()) {
    m->OnStatsUpdated.RemoveListener(statsId);
    m->OnCapacityUpdated.RemoveListener(capacityId);
    m->OnConversionUpdated.RemoveListener(conversionId);
    m->OnCacheUpdated.RemoveListener(cacheId);
  }
  // The ids are cleared even when the manager is already gone, which lets SubscribeToManagerEvents
  // run again later.
  statsId = capacityId = conversionId = cacheId = 0;
}

void UI_DataMining::OnStart() {
  // The manager takes a fraction: 1 percent becomes 0.01. Dividing by 100.0 matters, since integer
  // division would give 0.
  if (DataMiningManager* m = Manager()) m->HoldDepositPercent = depositHoldPercent / 100.0;
  if (engine::Text* deposit = t_DepositHold_Value.Get())
    deposit->SetText(engine::Format(GlobalText::GetGlobal(TextEnum::UI_dataminig_deposit), depositHoldPercent));
  Refresh();
  RefreshManager::instance()->RegisterRefreshable(gameObject());
}

void UI_DataMining::OnUpdate(float /*deltaTime*/) { UpdateMiningAnimation(); }

void UI_DataMining::OnOnDestroy() {
  UnsubscribeFromManagerEvents();
  if (RefreshManager* r = RefreshManager::instance()) r->UnregisterRefreshable(gameObject());
}

// LoadStats runs first so that the four repaints read the loaded values. They are called directly
// and do not depend on loading to raise any event.
void UI_DataMining::Refresh() {
  if (DataMiningManager* m = Manager()) m->LoadStats();
  RefreshStatsUI();
  RefreshCapacityUI();
  RefreshConversionUI();
  RefreshCacheUI();
}

void UI_DataMining::UpdateMiningAnimation() {
  const DataMiningManager* m = Manager();
  if (!m) return;
  const bool available = m->IsMiningActive();
  if (engine::GameObject* pick = object_Pick_Animation.Get()) {
    // The pick swings while mining runs and rests otherwise.
    pickPhase = available ? pickPhase + engine::Time::unscaledDeltaTime() * 6.0f : 0.0f;
    engine::TransformOf(*pick).SetLocalEulerAngles(
        engine::Vector3(0, 0, available ? 25.0f * std::sin(pickPhase) : 0.0f));
  }
  if (engine::Text* lack = t_Capacity_Lack.Get()) {
    // A cost of 0 never counts as short. With a cost of 500, a capacity of 499 shows the label and
    // 500 hides it.
    const bool short_ = m->MiningCostBit() > 0.0 && m->InputCapacityNow() < m->MiningCostBit();
    if (engine::ActiveSelf(lack->gameObject()) != short_) engine::SetActive(lack->gameObject(), short_);
  }
}

void UI_DataMining::RefreshStatsUI() {
  const DataMiningManager* m = Manager();
  if (!m) return;
  miningSpeedText.Set(t_MiningSpeed_Value.Get(), "0.##", m->MiningSpeedPerSec());
  miningYieldText.Set(t_MiningYield_Value.Get(), "#,##0", m->MiningYieldPerHit());
  // Without a positive cost a dash is shown. It bypasses miningCostText, whose text comparison
  // notices this on the next numeric write.
  if (m->MiningCostBit() > 0.0)
    miningCostText.Set(t_MiningCost_Value.Get(), "#,##0", m->MiningCostBit());
  else
    SetTextIfChanged(t_MiningCost_Value.Get(), "-");
  oneCacheText.Set(t_1Cache_Value.Get(), "#,##0", m->BitToCacheRequired());
  // RefreshConversionUI writes the same label through the same cache, so whichever runs second
  // with an unchanged value does nothing.
  conversionMaxText.Set(t_Conversion_MaxValue.Get(), "#,##0", m->BitToCacheRequired());
}

void UI_DataMining::RefreshCapacityUI() {
  const DataMiningManager* m = Manager();
  if (!m) return;
  inputCapacityText.Set(t_InputCapacity_Value.Get(), "#,##0", m->InputCapacityMax());
  const float p = m->GetCapacityPercent();
  // The percentage is held as a fraction: 0.256 is shown as "25.60%", while the fill image takes
  // 0.256 itself.
  capacityPercentText.Set(t_Capacity_Percent.Get(), "0.00", p * 100.0f, "%");
  if (engine::Image* fill = img_Capacity_Fill.Get()) fill->SetFillAmount(p);
}

void UI_DataMining::RefreshConversionUI() {
  const DataMiningManager* m = Manager();
  if (!m) return;
  conversionNowText.Set(t_Conversion_NowValue.Get(), "#,##0", m->GeneratedDataNow());
  conversionMaxText.Set(t_Conversion_MaxValue.Get(), "#,##0", m->BitToCacheRequired());
  // The clamp keeps the bar within its range; a ratio of 1.3 fills it to 1.0.
  if (engine::Image* fill = img_Conversion_Fill.Get())
    fill->SetFillAmount(std::clamp(m->GetConversionPercent(), 0.0f, 1.0f));
}

void UI_DataMining::RefreshCacheUI() {
  const DataMiningManager* m = Manager();
  if (!m) return;
  cacheGetText.Set(t_CacheGet_Value.Get(), "#,##0", m->CacheToClaim());
  if (SimpleButton* claim = btn_CacheGet.Get()) claim->SetInteractable(m->CanClaimCache());
  // The deposit button is updated here too, so on this screen its state changes only with a cache
  // event or a full Refresh.
  if (HoldButton* hold = btn_InputHold.Get()) hold->SetInteractable(m->CanDepositHold());
}
