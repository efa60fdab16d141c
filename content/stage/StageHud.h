#pragma once
// The stage HUD's live part: the run's earned-currency rows, and the relay that tells the
// boss gauge (`bossHP`) what the run controller hears of the boss: the gauge shown or not,
// each phase's reset, the appear time, each boss that appears.
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/UI/Currency/UI_Data_Slot.h"

class UI_BossHP;
class IngameManager;

class StageHud : public engine::Behaviour {
 public:
  engine::Ref<UI_BossHP> bossHP;
  engine::Ref<engine::GameObject> bossGauge;
  // The shared DPS counter's object (the training panel toggles it).
  engine::Ref<engine::GameObject> dpsCounter;
  // The running totals of the currencies the HUD lists.
  std::map<CurrencyType, engine::Ref<UI_Data_Slot>> currencySlots;

 protected:
  void Start() override;
  void Update() override;

 private:
  void RelayBossGauge(const IngameManager& run);
  float relayedAppearTime_ = 0;
  int relayedResets_ = 0;
  engine::Ref<engine::Behaviour> relayedBoss_;
};
