/*
 * Sizes the corrosion field and shows the wait for the next pulse as a sprite that grows over it
 * and then fades. The owner calls Initialize once and ShowAttackCycle for each pulse. Every cycle
 * gets its own indicator and routine, so a new one can grow while the last is still fading.
 */
#include "game/Rezal/Weapons/CorrosionInstance.h"

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Rezal/Weapons/WeaponEffects.h"

namespace Rezal {

void CorrosionInstance::Initialize(float area) {
  if (engine::Transform* s = scaler.Get()) s->SetLocalScale({area, area, area});
  // The scale is set first so that the resync works on the new size.
  ResyncShape(areaCollider.Get());
}

void CorrosionInstance::ShowAttackCycle(float duration) {
  if (duration <= 0.0f || !useScaleIndicator || !scaleIndicatorPrefab.Get()) return;
  engine::Collider2D* area = areaCollider.Get();
  if (!area) {
    engine::Log::Warning("Scale Indicator를 생성하려면 Area Collider가 할당되어야 합니다.");
    return;
  }
  // As a child of the collider's node, the indicator inherits the field's scale: local scale 1 is
  // its full size whatever the area.
  engine::GameObject* indicator = engine::Instantiate(scaleIndicatorPrefab, &area->transform());
  if (indicator) StartRoutine(ScaleIndicatorAnimation(indicator, duration, fadeOutDuration));
}

engine::Routine CorrosionInstance::ScaleIndicatorAnimation(engine::Ref<engine::GameObject> indicator,
                                                           float scaleUpDuration, float fadeDuration) {
  engine::GameObject* g = indicator.Get();
  if (!g) co_return;
  engine::Ref<engine::SpriteRenderer> sprite = engine::FindComponentInChildren<engine::SpriteRenderer>(*g);
  if (!sprite.Get()) {
    engine::Log::Warning("[CorrosionInstance] 인디케이터에 SpriteRenderer가 없습니다.");
    engine::Destroy(g);
    co_return;
  }
  engine::TransformOf(*g).SetLocalScale(engine::Vector3::zero);
  float timer = 0.0f;
  while (timer < scaleUpDuration) {
    co_await engine::WaitForNextFrame();
    // The indicator can be destroyed during the wait, for example along with the field, so it is
    // checked after every resume.
    if (!indicator.Get()) co_return;
    timer += engine::Time::deltaTime();
    const float s = engine::Mathf::Clamp01(timer / scaleUpDuration);
    engine::TransformOf(*indicator).SetLocalScale({s, s, s});
  }
  // Set outright so the fade begins from exactly full size.
  engine::TransformOf(*indicator).SetLocalScale(engine::Vector3::one);
  timer = 0.0f;
  while (timer < fadeDuration) {
    co_await engine::WaitForNextFrame();
    engine::SpriteRenderer* sr = sprite.Get();
    if (!sr) co_return;
    timer += engine::Time::deltaTime();
    engine::Color c = sr->color();
    // Each step starts from the alpha already reached, so the fade speeds up. Over 0.4 seconds in
    // steps of 0.1, alpha 1 goes to 0.75, 0.375, about 0.09 and 0.
    c.a = engine::Mathf::Lerp(c.a, 0.0f, engine::Mathf::Clamp01(timer / fadeDuration));
    sr->SetColor(c);
  }
  engine::Destroy(indicator.Get());
}

}  // namespace Rezal
