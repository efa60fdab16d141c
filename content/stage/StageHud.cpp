#include "content/stage/StageHud.h"

#include "engine/core/ObjectCalls.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Ingame/IngameManager.h"
#include "game/UI/Hud/UI_BossHP.h"

void StageHud::Start() {
  IngameManager* run = IngameManager::instance();
  if (!run) return;
  for (const auto& [type, slot] : currencySlots) {
    if (!slot) continue;
    slot->InitData(type, &run->dict_Currency);
    run->ui_Data_Slots[type].push_back([row = slot](int total) {
      if (row) row->SetValue(total);
    });
  }
}

void StageHud::Update() {
  IngameManager* run = IngameManager::instance();
  if (!run) return;
  RelayBossGauge(*run);
  if (bossGauge) engine::SetActive(*bossGauge, run->bossGaugeShown || run->isAppearBoss);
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
