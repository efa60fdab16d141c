#pragma once
// The extra stage's boss gauge: one bar for all of a phase's bosses. `ResetData` at each
// phase empties it and forgets the bosses; `InitData` counts down to the earliest boss;
// each boss that appears joins, and the bar tracks their summed health (a dead boss counts
// none of its health but all of its maximum).
#include <vector>

#include "game/UI/Hud/UI_BossHP.h"

class UI_ExtraStageBossHP : public UI_BossHP {
 public:
  std::vector<engine::Ref<EnemyCharacterBehaviour>> bosses;

  void ResetData() override;
  void InitData(float bossAppearTime) override;
  void SetAppearBoss(EnemyCharacterBehaviour& appeared) override;

  // Summed current over summed maximum health; 0 when every boss is dead or none is left.
  float BossesRatio() const;

 protected:
  void OnUpdate(float deltaTime) override;
};
