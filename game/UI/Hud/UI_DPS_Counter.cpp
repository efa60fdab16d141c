/*
 * Sums the damage reported by StatisticsManager and turns it into a rate once per window, so the
 * text changes per window and not per hit.
 */
#include "game/UI/Hud/UI_DPS_Counter.h"

#include "engine/core/ObjectCalls.h"
#include "engine/runtime/NumberFormat.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/SaveData/SaveDataManager.h"

void UI_DPS_Counter::OnInitUIElement() {
  engine::SetActive(gameObject(), SaveDataManager::instance().GetDPSCounter());
}

void UI_DPS_Counter::OnStart() {
  // A negative id means not subscribed, which prevents a second subscription.
  if (StatisticsManager* stats = StatisticsManager::instance(); stats && handlerId_ < 0) {
    const engine::Ref<UI_DPS_Counter> self(this);
    handlerId_ = stats->AddOnTotalDamageChanged([self](const BigDouble& added) {
      if (self) self->OnTotalDamageChanged(added);
    });
  }
  Show();
}

void UI_DPS_Counter::OnTotalDamageChanged(const BigDouble& added) { damageInCurrentInterval += added; }

// If the interval were 0.5 and a frame ended the window at 0.6, 300 damage would show as 500.0.
void UI_DPS_Counter::OnUpdate(float deltaTime) {
  timeInCurrentInterval += deltaTime;
  if (timeInCurrentInterval < updateInterval) return;
  // Over the window's real length, which a long frame stretches past the interval.
  currentDPS = damageInCurrentInterval / BigDouble(static_cast<double>(timeInCurrentInterval));
  // Sum and time restart together, so no damage counts in two windows.
  damageInCurrentInterval = BigDouble(0.0);
  timeInCurrentInterval = 0.0f;
  Show();
}

void UI_DPS_Counter::Show() {
  if (t_DPS_Value) t_DPS_Value->SetText(engine::Format("{0:#,##0.0}", currentDPS.ToFloat()));
}

void UI_DPS_Counter::OnOnDestroy() {
  if (handlerId_ < 0) return;
  if (StatisticsManager* stats = StatisticsManager::instance()) stats->RemoveOnTotalDamageChanged(handlerId_);
  // Marks the handler as removed, so a second call does nothing.
  handlerId_ = -1;
}
