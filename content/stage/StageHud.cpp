#include "content/stage/StageHud.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Ingame/IngameManager.h"
#include "game/UI/Hud/UI_BossHP.h"

void StageHud::Start() {
  IngameManager* run = IngameManager::instance();
  if (!run) return;
  for (const auto& [type, text] : currencyTexts) {
    engine::Ref<engine::Text> t = text;
    if (t) t->SetText("0");
    run->ui_Data_Slots[type].push_back([t](int total) {
      if (t) t->SetText(fmt::format("{}", total));
    });
  }
}

void StageHud::Update() {
  IngameManager* run = IngameManager::instance();
  if (!run) return;
  if (PlayerCharacterBehaviour* p = run->player.Get()) {
    const float ratio = std::clamp(p->HealthRatio(), 0.0f, 1.0f);
    if (hpFill) hpFill->SetSizeDelta({hpWidth * ratio, hpFill->sizeDelta().y});
    if (hpText) {
      const auto [cur, max] = p->GetHealth();
      hpText->SetText(fmt::format("HP {} / {}", std::max(cur, 0), max));
    }
  }
  RelayBossGauge(*run);
  if (bossGauge) bossGauge->SetActive(run->bossGaugeShown || run->isAppearBoss);
  float fill = 0;
  std::string label;
  if (const EnemyCharacterBehaviour* boss = run->appearedBoss.Get()) {
    const double max = boss->maxHealth.ToDouble();
    fill = max > 0 ? static_cast<float>(std::clamp(boss->currentHealth.ToDouble() / max, 0.0, 1.0)) : 0.0f;
    label = "BOSS";
  } else if (run->isAppearBoss) {
    label = "BOSS DOWN";
  } else if (run->bossAppearTime > 0) {
    // The gauge fills while the boss approaches.
    approach_ += engine::Time::deltaTime();
    fill = std::clamp(approach_ / run->bossAppearTime, 0.0f, 1.0f);
    label = "BOSS INCOMING";
  }
  if (bossFill) bossFill->SetSizeDelta({bossWidth * fill, bossFill->sizeDelta().y});
  if (bossText) bossText->SetText(label);
}

void StageHud::RelayBossGauge(const IngameManager& run) {
  UI_BossHP* gauge = bossHP.Get();
  if (!gauge) return;
  // A new phase empties the gauge and forgets its bosses before its countdown starts.
  if (run.bossGaugeResets != relayedResets_) {
    relayedResets_ = run.bossGaugeResets;
    // The boss the run last named belongs to the phase that ended.
    relayedBoss_ = run.appearedBoss.Get();
    gauge->ResetData();
    relayedAppearTime_ = 0;
  }
  // The countdown first, so a gauge that is shown has its buffer.
  if (run.bossAppearTime != relayedAppearTime_) {
    relayedAppearTime_ = run.bossAppearTime;
    if (relayedAppearTime_ > 0) gauge->InitData(relayedAppearTime_);
    else gauge->ResetData();
  }
  if (EnemyCharacterBehaviour* boss = run.appearedBoss.Get(); boss && boss != relayedBoss_.Get()) {
    relayedBoss_ = boss;
    gauge->SetAppearBoss(*boss);
  }
}
