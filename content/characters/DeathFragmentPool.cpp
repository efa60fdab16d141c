/*
 * Recycles line pieces between flight and rest. Acquire hands out a piece, Launch places and
 * activates it, OnUpdate moves and fades it, and at the end of its life Release deactivates it and
 * queues it for the next Acquire. total_ counts flying and resting pieces together, and it drops
 * when Acquire meets a resting handle whose piece is gone.
 */
#include "content/characters/DeathFragmentPool.h"

#include "engine/core/ObjectCalls.h"
#include "engine/render/LineRenderer.h"

DeathFragment* DeathFragmentPool::Acquire() {
  while (!resting_.empty()) {
    engine::Ref<DeathFragment> piece = resting_.back();
    resting_.pop_back();
    if (piece) return piece.Get();
    --total_;  // destroyed from outside (its scene went)
  }
  return total_ < maxPieces ? Make() : nullptr;
}

void DeathFragmentPool::Release(DeathFragment& piece) {
  engine::SetActive(piece.gameObject(), false);
  resting_.emplace_back(&piece);
}

void DeathFragmentPool::Prewarm(std::size_t count) {
  // Flying pieces count towards `count` as well: with 5 already made, Prewarm(20) adds 15,
  // provided maxPieces allows it.
  resting_.reserve(count);
  while (total_ < count && total_ < maxPieces) Release(*Make());
}

DeathFragment* DeathFragmentPool::Make() {
  engine::GameObject& g = engine::CreateObject("DeathFragment", &transform());
  auto& line = engine::AddComponentTo<engine::LineRenderer>(g);
  line.SetUseWorldSpace(false);
  line.SetWidthMultiplier(0.05f);
  line.SetBlendMode(engine::BlendMode::Additive);
  line.SetSortingOrder(30);
  ++total_;
  return &engine::AddComponentTo<DeathFragment>(g);
}

void DeathFragment::Launch(engine::Vector3 at, engine::Vector3 dir, float halfLength, float speed,
                           engine::Color color) {
  age_ = 0.0f;
  color_ = color;
  velocity = dir * speed;
  transform().SetPosition(at);
  if (auto* line = GetComponent<engine::LineRenderer>()) {
    // The ends are local, as Make turned world space off, so moving the transform carries the
    // whole line.
    line->SetPositions({dir * -halfLength, dir * halfLength});
    line->SetColors(color, color);
  }
  engine::SetActive(gameObject(), true);
}

void DeathFragment::OnUpdate(float deltaTime) {
  age_ += deltaTime;
  if (age_ >= kLifeTime) {
    if (DeathFragmentPool* pool = DeathFragmentPool::instance()) pool->Release(*this);
    else engine::Destroy(&gameObject());
    return;
  }
  transform().SetPosition(transform().position() + velocity * deltaTime);
  velocity = velocity * 0.9f;
  if (auto* line = GetComponent<engine::LineRenderer>()) {
    engine::Color c = color_;
    // Age is below kLifeTime here, so alpha stays above zero: at 0.1 s it is 1 - 0.1 / 0.4 = 0.75.
    c.a = 1.0f - age_ / kLifeTime;
    line->SetColors(c, c);
  }
}
