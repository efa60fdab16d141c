#include "game/UI/Hud/UI_ExtraStageBossHP.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "game/Character/EnemyCharacterBehaviour.h"

void UI_ExtraStageBossHP::ResetData() {
  bosses.clear();
  isBossAppear = false;
  ShowAppeared(false);
  // A fresh buffer at 0: the phase's countdown, set in the same step, starts from empty
  // rather than sliding up from the last phase's health.
  if (FloatBuffer* old = hpBuffer.Get()) engine::Destroy(old);
  hpBuffer = &FloatBuffer::CreateInstance(gameObject(), 0.0f);
  if (hp_Fill) hp_Fill->SetFillAmount(0.0f);
}

void UI_ExtraStageBossHP::InitData(float bossAppearTime) {
  // The buffer is kept, so a new phase's countdown starts from the emptied bar.
  if (!hpBuffer) hpBuffer = &FloatBuffer::CreateInstance(gameObject(), 0.0f);
  hpBuffer->SetValue(1.0f, bossAppearTime);
}

void UI_ExtraStageBossHP::SetAppearBoss(EnemyCharacterBehaviour& appeared) {
  bosses.emplace_back(&appeared);
  isBossAppear = true;
  ShowAppeared(true);
}

float UI_ExtraStageBossHP::BossesRatio() const {
  BigDouble current(0), maximum(0);
  bool anyAlive = false;
  for (const auto& ref : bosses)
    if (const EnemyCharacterBehaviour* b = ref.Get()) {
      maximum = maximum + b->maxHealth;
      if (!b->isDead) {
        anyAlive = true;
        current = current + b->currentHealth;
      }
    }
  if (!anyAlive || maximum.ToDouble() <= 0) return 0.0f;
  return std::clamp(static_cast<float>((current / maximum).ToDouble()), 0.0f, 1.0f);
}

void UI_ExtraStageBossHP::OnUpdate(float /*deltaTime*/) {
  FloatBuffer* buffer = hpBuffer.Get();
  if (!buffer) return;
  std::erase_if(bosses, [](const auto& ref) { return !ref.Get(); });
  if (!bosses.empty()) {
    const float ratio = BossesRatio();
    buffer->SetValue(ratio, ratio <= 0.0f ? 0.1f : transitionDuration);
  } else if (isBossAppear) {
    buffer->SetValue(0.0f, 0.1f);
    isBossAppear = false;
  }
  if (hp_Fill) hp_Fill->SetFillAmount(buffer->Value());
}
