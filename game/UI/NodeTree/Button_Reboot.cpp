/*
 * Runs a press-and-hold as a small state machine advanced by Update. Press starts the hold clock,
 * and each frame derives the view's scale and shake from the time held, until Complete fires or
 * Release starts a timed ease back. Start must record the resting scale and position first, since
 * growth, shake and easing are all computed from them and so never accumulate.
 */
#include "game/UI/NodeTree/Button_Reboot.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/GameFlow/SceneAssetLoader.h"

namespace {
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

void Button_Reboot::Start() {
  if (auto* rt = scrollViewRect.Get()) {
    originScale = rt->localScale();
    originPosition = rt->anchoredPosition();
  }
}

void Button_Reboot::OnPointerDown(engine::PointerEventData& /*eventData*/) { Press(); }
void Button_Reboot::OnPointerUp(engine::PointerEventData& /*eventData*/) { Release(); }

void Button_Reboot::Press() {
  if (isPressed_) return;  // a second press while held is ignored
  isPressed_ = true;
  held_ = 0.0f;
  nextShake_ = 0.0f;
  // Cancels an ease still running; growth then restarts from the resting scale.
  resetLeft_ = 0.0f;
}

void Button_Reboot::Release() {
  auto* rt = scrollViewRect.Get();
  // After a completed hold isPressed_ is already false, but the enlarged view still lets the
  // pointer-up ease it back.
  if (!isPressed_ && (!rt || (rt->localScale() - originScale).sqrMagnitude() < 1e-10f)) return;
  isPressed_ = false;
  if (!rt) return;
  resetLeft_ = resetScaleDuration;
  resetFromScale_ = rt->localScale();
  resetFromPosition_ = rt->anchoredPosition();
}

void Button_Reboot::Update() {
  auto* rt = scrollViewRect.Get();
  const float dt = engine::Time::deltaTime();
  if (isPressed_) {
    held_ += dt;
    const float k = std::clamp(held_ / maxPressTime, 0.0f, 1.0f);
    if (rt) {
      rt->SetLocalScale(originScale * (1.0f + (maxScale - 1.0f) * k));
      if (held_ >= nextShake_) {
        // With the defaults, 1.5 s held gives k = 0.5, so scale 2 and offsets within 17.5 on each
        // axis.
        const float s = shakeMinStrength + EaseInOut(k) * (shakeMaxStrength - shakeMinStrength);
        std::uniform_real_distribution<float> offset(-s, s);
        const float x = offset(random_);
        const float y = offset(random_);
        rt->SetAnchoredPosition(originPosition + engine::Vector2{x, y});
        nextShake_ += shakeInterval;
      }
    }
    if (held_ >= maxPressTime) Complete();
    return;
  }
  if (resetLeft_ > 0.0f && rt) {
    resetLeft_ = std::max(resetLeft_ - dt, 0.0f);
    const float t = resetScaleDuration > 0.0f ? 1.0f - resetLeft_ / resetScaleDuration : 1.0f;
    // Position eases out ahead of the linear scale: at t = 0.5 it has covered 0.75 of the way.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    rt->SetLocalScale(resetFromScale_ + (originScale - resetFromScale_) * t);
    rt->SetAnchoredPosition(resetFromPosition_ + (originPosition - resetFromPosition_) * eased);
  }
}

void Button_Reboot::Complete() {
  // Cleared before the action runs, so one hold completes only once.
  isPressed_ = false;
  if (onHoldComplete) {
    onHoldComplete();
  } else {
    SceneAssetLoader::instance().LoadSceneSync(RebootSceneAddress, engine::LoadSceneMode::Single);
  }
}

void Button_Reboot::OnDestroy() {
  if (auto* rt = scrollViewRect.Get()) {
    rt->SetLocalScale(originScale);
    rt->SetAnchoredPosition(originPosition);
  }
}
