#pragma once
// The boss gauge: before the boss arrives it fills as a countdown over the boss's appear
// time (`InitData`) under its "incoming" label; once the boss is there (`SetAppearBoss`)
// it slides to the boss's health ratio under the other label, and empties when the boss
// dies or is gone. A hidden gauge does not update.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/Input/FloatBuffer.h"

class EnemyCharacterBehaviour;

class UI_BossHP : public HalcyUIBehaviour {
 public:
  engine::Ref<engine::Image> hp_Fill;
  engine::Ref<EnemyCharacterBehaviour> boss;
  engine::Ref<FloatBuffer> hpBuffer;
  bool isInitialized = false;
  engine::Ref<engine::GameObject> t_comment;
  engine::Ref<engine::GameObject> t_aftercomment;
  float transitionDuration = 0.3f;
  bool isBossAppear = false;

  virtual void ResetData() {}
  // A fresh buffer at 0 that fills to 1 over the time until the boss appears.
  virtual void InitData(float bossAppearTime);
  virtual void SetAppearBoss(EnemyCharacterBehaviour& appeared);

 protected:
  void OnInitUIElement() override;
  void OnStart() override {}
  void OnUpdate(float deltaTime) override;
  void ShowAppeared(bool appeared);
};
