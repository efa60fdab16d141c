/*
 * Counts hits and plays a colour fade for each, ignoring the damage amount and any stats offered.
 */
#include "game/Rezal/Scarecrow.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace Rezal {

void Scarecrow::Awake() {
  sprite_ = GetComponentInChildren<engine::SpriteRenderer>();
  // The fade must end on the same colour the sprite is given here, or the first hit would leave it
  // changed.
  hit.baseColor = originalColor;
  if (auto* s = sprite_.Get()) s->SetColor(originalColor);
}

void Scarecrow::Update() { hit.Step(engine::Time::deltaTime(), sprite_.Get()); }

void Scarecrow::TakeDamage(float /*damage*/) {
  ++hits_;
  // Each hit restarts the fade, even one still running.
  if (sprite_.Get()) hit.Start(sprite_.Get());
}

void Scarecrow::SetStats(float /*health*/, float /*damage*/) {
  engine::Log::Info("Scarecrow '" + name() + "': 허수아비는 스탯 시스템의 영향을 받지 않습니다.");
}

}  // namespace Rezal
