#include "game/Character/Content/CharacterHitFlash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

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
  for (int i = 0; i < count; ++i) {
    // Evenly around the circle with a per-piece twist, so the burst never looks like a grid.
    const float angle =
        6.2831853f * (static_cast<float>(i) + 0.37f * static_cast<float>(i % 3)) / static_cast<float>(count);
    const engine::Vector3 dir{std::cos(angle), std::sin(angle), 0.0f};
    engine::GameObject& piece = engine::GameObject::Create("DeathFragment");
    piece.transform().SetPosition(at + dir * 0.15f);
    auto& line = piece.AddComponent<engine::LineRenderer>();
    line.SetUseWorldSpace(false);
    const float len = 0.12f + 0.05f * static_cast<float>(i % 2);
    line.SetPositions({dir * -len, dir * len});
    line.SetWidthMultiplier(0.05f);
    line.SetColors(fragmentColor, fragmentColor);
    line.SetBlendMode(engine::BlendMode::Additive);
    line.SetSortingOrder(30);
    piece.AddComponent<DeathFragment>().velocity = dir * (3.0f + 0.8f * static_cast<float>(i % 3));
  }
}

void DeathFragment::OnUpdate(float deltaTime) {
  age_ += deltaTime;
  if (age_ >= kLifeTime) {
    engine::Destroy(&gameObject());
    return;
  }
  transform().SetPosition(transform().position() + velocity * deltaTime);
  velocity = velocity * 0.9f;
  if (auto* line = GetComponent<engine::LineRenderer>()) {
    const engine::Gradient& g = line->colorGradient();
    engine::Color c = g.Evaluate(0.0f);
    c.a = 1.0f - age_ / kLifeTime;
    line->SetColors(c, c);
  }
}
