#include "content/characters/CharacterHitFlash.h"

#include <algorithm>
#include <cmath>

#include "content/characters/DeathFragmentPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

void CharacterHitFlash::OnCharacterHit() {
  if (framesLeft_ == 0) {
    // Remember the art's own colours only when not already flashing, so a hit during a
    // flash does not take white for the original.
    lines_.clear();
    for (engine::LineRenderer* r : GetComponentsInChildren<engine::LineRenderer>())
      lines_.push_back({r, r->colorGradient()});
  }
  for (const Line& l : lines_)
    if (engine::LineRenderer* r = l.renderer.Get()) r->SetColors(flashColor, flashColor);
  framesLeft_ = std::max(1, flashFrames);
  SetEnabled(true);
}

void CharacterHitFlash::OnUpdate(float /*deltaTime*/) {
  if (framesLeft_ == 0) return;
  if (--framesLeft_ == 0) Restore();
}

void CharacterHitFlash::OnAwake() { SetEnabled(false); }

void CharacterHitFlash::Restore() {
  SetEnabled(false);  // idle flashes cost nothing per frame in a crowd
  for (const Line& l : lines_)
    if (engine::LineRenderer* r = l.renderer.Get()) r->SetColorGradient(l.colors);
  lines_.clear();
}

void CharacterHitFlash::OnCharacterDeath() {
  if (framesLeft_ > 0) {
    framesLeft_ = 0;
    Restore();
  }
  const engine::Vector3 at = transform().position();
  const int count = std::clamp(fragmentCount, 0, 12);
  DeathFragmentPool* pool = count > 0 ? DeathFragmentPool::instance() : nullptr;
  for (int i = 0; i < count; ++i) {
    // Evenly around the circle with a per-piece twist, so the burst never looks like a grid.
    const float angle =
        6.2831853f * (static_cast<float>(i) + 0.37f * static_cast<float>(i % 3)) / static_cast<float>(count);
    const engine::Vector3 dir{std::cos(angle), std::sin(angle), 0.0f};
    DeathFragment* piece = pool ? pool->Acquire() : nullptr;
    if (!piece) return;
    const float len = 0.12f + 0.05f * static_cast<float>(i % 2);
    piece->Launch(at + dir * 0.15f, dir, len, 3.0f + 0.8f * static_cast<float>(i % 3), fragmentColor);
  }
}
