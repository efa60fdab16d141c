#include "content/characters/CharacterHitFlash.h"

#include <algorithm>
#include <cmath>

#include "content/characters/DeathFragmentPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
// The active lines of the art, depth first, this object first (as GetComponentsInChildren),
// without building a list.
template <class Fn>
void ForEachLine(const engine::GameObject& g, Fn&& fn) {
  if (!engine::ActiveInHierarchy(g)) return;
  for (const auto& c : g.components())
    if (auto* r = dynamic_cast<engine::LineRenderer*>(c.get()); r && !c->IsDestroyed()) fn(*r);
  for (const engine::Transform* child : engine::TransformOf(g).children())
    ForEachLine(child->gameObject(), fn);
}
}  // namespace

void CharacterHitFlash::OnCharacterHit() {
  if (framesLeft_ == 0) {
    // Remember the art's own colours only when not already flashing, so a hit during a
    // flash does not take white for the original. The records are reused, gradients copied
    // into the ones already there, so a hit allocates nothing once the first has been seen.
    lineCount_ = 0;
    ForEachLine(gameObject(), [this](engine::LineRenderer& r) {
      if (lineCount_ == lines_.size()) lines_.emplace_back();
      Line& l = lines_[lineCount_++];
      l.renderer = &r;
      l.colors = r.colorGradient();
    });
  }
  for (std::size_t i = 0; i < lineCount_; ++i)
    if (engine::LineRenderer* r = lines_[i].renderer.Get()) r->SetColors(flashColor, flashColor);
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
  for (std::size_t i = 0; i < lineCount_; ++i)
    if (engine::LineRenderer* r = lines_[i].renderer.Get()) r->SetColorGradient(lines_[i].colors);
  lineCount_ = 0;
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
