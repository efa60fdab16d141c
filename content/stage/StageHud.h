#pragma once
// The stage HUD's live part: the player's HP bar and its readout, the boss gauge and the
// run's earned-currency rows.
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/DataTable/Enum/CurrencyType.h"

class StageHud : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> hpFill;
  engine::Ref<engine::Text> hpText;
  engine::Ref<engine::GameObject> bossGauge;
  engine::Ref<engine::RectTransform> bossFill;
  engine::Ref<engine::Text> bossText;
  std::map<CurrencyType, engine::Ref<engine::Text>> currencyTexts;
  float hpWidth = 420;
  float bossWidth = 560;

 protected:
  void Start() override;
  void Update() override;

 private:
  float approach_ = 0;
};
