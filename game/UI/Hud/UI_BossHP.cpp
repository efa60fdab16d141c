/*
 * Moves the fill through hpBuffer: other methods give the buffer a goal and a duration, and each
 * update copies its current value to the image. InitData has to run before anything is drawn.
 */
#include "game/UI/Hud/UI_BossHP.h"

#include "engine/core/ObjectCalls.h"
#include "game/Character/EnemyCharacterBehaviour.h"

void UI_BossHP::OnInitUIElement() { ShowAppeared(false); }

void UI_BossHP::ShowAppeared(bool appeared) {
  if (t_comment) engine::SetActive(*t_comment, !appeared);
  if (t_aftercomment) engine::SetActive(*t_aftercomment, appeared);
}

void UI_BossHP::InitData(float bossAppearTime) {
  // Calling this again replaces the old buffer, so two never run side by side.
  if (FloatBuffer* old = hpBuffer.Get()) engine::Destroy(old);
  hpBuffer = &FloatBuffer::CreateInstance(gameObject(), 0.0f);
  hpBuffer->SetValue(1.0f, bossAppearTime);
}

void UI_BossHP::SetAppearBoss(EnemyCharacterBehaviour& appeared) {
  boss = &appeared;
  isBossAppear = true;
  ShowAppeared(true);
}

void UI_BossHP::OnUpdate(float /*deltaTime*/) {
  FloatBuffer* buffer = hpBuffer.Get();
  if (!buffer) return;  // shown before InitData: nothing to show yet
  if (const EnemyCharacterBehaviour* b = boss.Get()) {
    if (b->isDead) buffer->SetValue(0.0f, 0.1f);
    else buffer->SetValue(b->HealthRatio(), transitionDuration);
  } else if (isBossAppear) {
    buffer->SetValue(0.0f, 0.1f);
    // Cleared so that the slide to empty is started only once.
    isBossAppear = false;
  }
  if (hp_Fill) hp_Fill->SetFillAmount(buffer->Value());
}
