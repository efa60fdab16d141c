#include "game/Visual/CrackEffectController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/Visual/VisualAnimationEvents.h"

namespace REZAL {

void CrackEffectController::Awake() {
  RegisterVisualAnimationEvents();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // The noise goes in the renderer's property block, so the shared material stays shared.
  if (noiseTexture && spriteRenderer) {
    spriteRenderer->GetPropertyBlock(propBlock);
    propBlock.SetTexture("_NoiseTex", noiseTexture->name);
    spriteRenderer->SetPropertyBlock(propBlock);
  }
}

void CrackEffectController::Write(float amount) {
  engine::SpriteRenderer* r = spriteRenderer.Get();
  if (r == nullptr) return;
  r->GetPropertyBlock(propBlock);
  propBlock.SetFloat("_CrackAmount", amount);
  r->SetPropertyBlock(propBlock);
}

void CrackEffectController::StartCrackEffect() {
  // A second start restarts the crack rather than racing the first.
  if (running_.IsRunning()) StopRoutine(running_);
  running_ = StartRoutine(Crack());
}

engine::Routine CrackEffectController::Crack() {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    Write(engine::Mathf::Clamp01(elapsed / duration));
    co_await engine::WaitForNextFrame();
  }
  Write(1.0f);
}

void CrackEffectController::ResetEffect() {
  if (running_.IsRunning()) StopRoutine(running_);
  Write(0.0f);
}

}  // namespace REZAL
