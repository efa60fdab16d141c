/*
 * Moves tagged items through three phases: a hop along the line away from the magnet, a pause,
 * then a pull to it that ends in the item's destruction. Entering the detection trigger adds an
 * item to items_, and Update advances it from there. It leaves the list when the pull ends, when
 * it enters the collection trigger or when its object is gone.
 */
#include "game/Rezal/ItemMagnet.h"

#include <algorithm>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderKinds2D.h"

namespace Rezal {

void ItemMagnet::Awake() { SetupColliders(); }

void ItemMagnet::SetupColliders() {
  // If either collider is unset and the object has two or more, both are taken from the first two,
  // the larger bounds becoming the detector. Otherwise only what is missing is created.
  if (!detectionTrigger.Get() || !collectionTrigger.Get()) {
    auto shapes = GetComponents<engine::Collider2D>();
    if (shapes.size() > 1) {
      const auto size = [](const engine::Collider2D* c) {
        const engine::Vector3 s = c->bounds().size();
        return s.magnitude();
      };
      const bool firstDetects = size(shapes[0]) > size(shapes[1]);
      detectionTrigger = firstDetects ? shapes[0] : shapes[1];
      collectionTrigger = firstDetects ? shapes[1] : shapes[0];
    } else {
      if (!detectionTrigger.Get()) {
        auto& c = engine::AddComponentTo<engine::CircleCollider2D>(gameObject());
        c.SetRadius(3.0f);
        detectionTrigger = &c;
      }
      if (!collectionTrigger.Get()) {
        auto& c = engine::AddComponentTo<engine::CircleCollider2D>(gameObject());
        c.SetRadius(0.5f);
        collectionTrigger = &c;
      }
    }
  }
  // Trigger mode is forced on because OnTriggerEnter2D is what feeds items_.
  if (auto* d = detectionTrigger.Get()) d->SetIsTrigger(true);
  if (auto* c = collectionTrigger.Get()) c->SetIsTrigger(true);
}

bool ItemMagnet::IsAttracted(const engine::GameObject& item) const {
  return std::any_of(items_.begin(), items_.end(), [&](const Attracted& a) { return a.item.Get() == &item; });
}

void ItemMagnet::OnTriggerEnter2D(const engine::TriggerEvent2D& event) {
  engine::Collider2D* other = event.other();
  if (!other || !other->CompareTag(targetTag)) return;
  engine::GameObject& item = other->gameObject();
  // The IsAttracted test keeps an item from being listed twice, and the collection trigger ignores
  // items that detection has not listed.
  if (&event.collider() == detectionTrigger.Get() && !IsAttracted(item)) StartAttraction(item);
  else if (&event.collider() == collectionTrigger.Get() && IsAttracted(item)) CollectItem(item);
}

void ItemMagnet::StartAttraction(engine::GameObject& item) {
  const engine::Vector3 at = engine::TransformOf(item).position();
  const engine::Vector3 d = (at - transform().position()).normalized();
  items_.push_back({&item, Phase::Hop, 0.0f, at, at + d * pushDistance});
}

void ItemMagnet::StartRealTimeTracking(Attracted& a) {
  a.phase = Phase::Pull;
  a.elapsed = 0.0f;
  // The pull starts from where the item is now and not from a.to, since pushCurve need not end at
  // 1.
  if (engine::GameObject* g = a.item.Get()) a.from = engine::TransformOf(*g).position();
}

// Returns false when Update must drop the entry. Each step blends from the fixed start to the
// magnet's current position, so a moving magnet is still reached as the curve nears 1. A
// pullDuration of zero or less ends the pull on the first call.
bool ItemMagnet::TrackPlayerRealTime(Attracted& a, float dt) {
  engine::GameObject* g = a.item.Get();
  if (!g) return false;
  const engine::Vector3 magnet = transform().position();
  if (a.elapsed >= pullDuration ||
      engine::Vector3::Distance(engine::TransformOf(*g).position(), magnet) < collectionDistance) {
    engine::Destroy(g);
    return false;
  }
  const float t = pullDuration > 0.0f ? a.elapsed / pullDuration : 1.0f;
  engine::TransformOf(*g).SetPosition(a.from +
                                      (magnet - a.from) * engine::Mathf::Clamp01(pullCurve.Evaluate(t)));
  a.elapsed += dt;
  return true;
}

void ItemMagnet::Update() {
  const float dt = engine::Time::deltaTime();
  // The index advances only past kept entries, because erasing shifts the next one into the same
  // slot.
  for (std::size_t i = 0; i < items_.size();) {
    Attracted& a = items_[i];
    engine::GameObject* g = a.item.Get();
    bool keep = g != nullptr;
    if (keep && a.phase == Phase::Hop) {
      a.elapsed += dt;
      const float t = pushDuration > 0.0f ? engine::Mathf::Clamp01(a.elapsed / pushDuration) : 1.0f;
      // Unclamped, so pushCurve may carry the item beyond a.to or behind its start; the pull
      // clamps its curve instead.
      engine::TransformOf(*g).SetPosition(
          engine::Vector3::LerpUnclamped(a.from, a.to, pushCurve.Evaluate(t)));
      if (t >= 1.0f) {
        a.phase = Phase::Pause;
        a.elapsed = 0.0f;
      }
    } else if (keep && a.phase == Phase::Pause) {
      a.elapsed += dt;
      if (a.elapsed >= pullDelay) StartRealTimeTracking(a);
    } else if (keep) {
      keep = TrackPlayerRealTime(a, dt);
    }
    if (keep) ++i;
    else items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void ItemMagnet::CollectItem(engine::GameObject& item) {
  items_.erase(std::remove_if(items_.begin(), items_.end(), [&](const Attracted& a) { return a.item.Get() == &item; }),
               items_.end());
  engine::Destroy(&item);
}

// Items under way are forgotten, not destroyed: they stay where they are and need a new trigger
// entry to be attracted again.
void ItemMagnet::OnDisable() { items_.clear(); }

}  // namespace Rezal
