/*
 * Runs the bar and label from a single float buffer in two phases. OnStart creates the buffer at 0
 * and aims it at 1; OnUpdate then shows the intro until the value reaches 1, and from the next
 * frame on retargets the buffer to the player's health. Both phases write the label through
 * ShowHp, which remembers the last pair it wrote.
 */
#include "game/UI/Hud/UI_PlayerHP.h"

#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/runtime/NumberFormat.h"
#include "game/Character/PlayerCharacterBehaviour.h"

void UI_PlayerHP::SetCorruptionRoot(bool shown) {
  if (corruption_Root && engine::ActiveSelf(*corruption_Root) != shown)
    engine::SetActive(*corruption_Root, shown);
}

bool UI_PlayerHP::IsCorruptionRootActive() const {
  return corruption_Root && engine::ActiveSelf(*corruption_Root);
}

void UI_PlayerHP::SetCorruptionValue(float value) {
  if (t_Corruption_Value) t_Corruption_Value->SetText(engine::Format("{0}", value));
}

// Uses the label unchecked, so callers test `t_hp_inner` first.
void UI_PlayerHP::ShowHp(long long current, long long max) {
  // Formatted only when a shown number changes: the label is rewritten every frame otherwise.
  if (shownHp_ && shownHp_->first == current && shownHp_->second == max) return;
  shownHp_.emplace(current, max);
  t_hp_inner->SetText(engine::Format("{0}/{1}", current, max));
}

void UI_PlayerHP::OnStart() {
  // The label is blanked below, so the remembered pair must go too; otherwise unchanged numbers
  // would leave it blank.
  shownHp_.reset();
  if (t_hp_inner) t_hp_inner->SetText("");
  hpBuffer = &FloatBuffer::CreateInstance(gameObject(), 0.0f);
  hpBuffer->SetValue(1.0f, kIntroDuration);
}

void UI_PlayerHP::OnUpdate(float /*deltaTime*/) {
  FloatBuffer* buffer = hpBuffer.Get();
  if (!buffer) return;
  const PlayerCharacterBehaviour* player = playerCharacter.Get();
  if (!isInitialized) {
    // The intro counts up to the maximum whatever the current health.
    const float fill = buffer->Value();
    if (player && t_hp_inner) {
      const int max = player->GetHealth().second;
      // Halves go to the even number in the default rounding mode: 0.5 of 101 is 50.5 and shows as
      // 50.
      const auto shown = static_cast<long long>(std::nearbyint(static_cast<double>(fill) * max));
      ShowHp(shown, max);
    }
    if (hp_Fill) hp_Fill->SetFillAmount(fill);
    if (fill >= 1.0f) isInitialized = true;
    return;
  }
  if (player) {
    // A dead player's bar slides to 0 whatever the ratio says.
    buffer->SetValue(player->isDead ? 0.0f : player->HealthRatio(), transitionDuration);
    if (t_hp_inner) {
      const auto [current, max] = player->GetHealth();
      ShowHp(current, max);
    }
  }
  if (hp_Fill) hp_Fill->SetFillAmount(buffer->Value());
}
