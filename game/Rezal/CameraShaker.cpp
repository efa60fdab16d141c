/*
 * Holds at most one shake and plays it in LateUpdate, which offsets the camera from a recorded
 * rest position and puts it back when the time runs out. RequestShake only fills the slot, so
 * nothing moves until the next LateUpdate. Offsets are added to the rest position and not to the
 * current one, so they cannot accumulate.
 */
#include "game/Rezal/CameraShaker.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"

namespace Rezal {

engine::Ref<CameraShaker> CameraShaker::instance_;

void CameraShaker::Awake() {
  if (CameraShaker* other = instance_.Get(); other && other != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
}

void CameraShaker::Start() {
  engine::Camera* cam = gameCamera.Get();
  if (!cam) {
    engine::Log::Error("[CameraShaker] 카메라가 할당되지 않았습니다.");
    return;
  }
  originalPosition = cam->transform().position();
  recorded_ = true;
}

void CameraShaker::RequestShake(float duration, float intensity, bool isPriority,
                                std::optional<engine::AnimationCurve> curve) {
  if (!gameCamera.Get()) {
    engine::Log::Warning("[CameraShaker] 카메라가 할당되지 않아 흔들림 효과를 재생할 수 없습니다.");
    return;
  }
  // A shake of equal rank replaces the running one, timer included.
  if (current_ && current_->IsPriority && !isPriority) return;
  current_ = ShakeInstance{intensity, duration, duration, isPriority, std::move(curve)};
}

void CameraShaker::LateUpdate() {
  engine::Camera* cam = gameCamera.Get();
  if (!cam) return;
  engine::Transform& t = cam->transform();
  // A camera assigned after the first frame rests where it stood when it was first seen.
  if (!recorded_) {
    originalPosition = t.position();
    recorded_ = true;
  }
  if (current_ && current_->RemainingTime > 0.0f) {
    current_->RemainingTime -= engine::Time::deltaTime();
    if (current_->RemainingTime <= 0.0f) {
      current_.reset();
      t.SetPosition(originalPosition);
      return;
    }
    float factor = 1.0f;
    // The curve is read at the elapsed share: 0.05 s left of 0.2 s evaluates it at 0.75.
    // InitialDuration is above zero here, as RemainingTime started equal to it and is still
    // positive.
    if (current_->IntensityCurve && current_->IntensityCurve->length() > 0)
      factor = current_->IntensityCurve->Evaluate(1.0f - current_->RemainingTime / current_->InitialDuration);
    const engine::Vector2 jitter = engine::Random::InsideUnitCircle() * (factor * current_->Intensity);
    t.SetPosition({originalPosition.x + jitter.x, originalPosition.y + jitter.y, originalPosition.z});
    return;
  }
  // With no shake running, a camera moved from its rest position is put back.
  if ((t.position() - originalPosition).sqrMagnitude() >= 1e-10f) t.SetPosition(originalPosition);
}

}  // namespace Rezal
