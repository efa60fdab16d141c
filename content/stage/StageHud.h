#pragma once
// The stage HUD's live part: the run's earned-currency rows, and the relay that tells the
// boss gauge (`bossHP`) what the run controller hears of the boss: the gauge shown or not,
// the appear time, the boss itself. The plain HP bar and boss bar fields are the simple
// variant for HUDs without those widgets.
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/DataTable/Enum/CurrencyType.h"

class UI_BossHP;

class StageHud : public engine::Behaviour {
 public:
  engine::Ref<UI_BossHP> bossHP;
  engine::Ref<engine::RectTransform> hpFill;
  engine::Ref<engine::Text> hpText;
  engine::Ref<engine::GameObject> bossGauge;
  // The shared DPS counter's object (the training panel toggles it).
  engine::Ref<engine::GameObject> dpsCounter;
  engine::Ref<engine::RectTransform> bossFill;
  engine::Ref<engine::Text> bossText;
  std::map<CurrencyType, engine::Ref<engine::Text>> currencyTexts;
  float hpWidth = 420;
  float bossWidth = 560;

 protected:
  void Start() override;
  void Update() override;

 private:
  void RelayBossGauge(const class IngameManager& run);
  float approach_ = 0;
  float relayedAppearTime_ = 0;
  int relayedResets_ = 0;
  engine::Ref<engine::Behaviour> relayedBoss_;
};
