/*
 * Tracks the objects inside a trigger circle and picks the nearest by collider distance. Enter and
 * exit reports maintain checkList, and GetClosestObject measures its entries and prunes unusable
 * ones. Until circleCollider has run, directly or through a changed check distance, there is no
 * circle and both reports are ignored.
 */
#include "game/Component/RealDistanceChecker.h"

#include <algorithm>
#include <limits>

#include "engine/core/ObjectCalls.h"
#include "engine/physics/LayerMask.h"

// Makes the circle on first use, or again if the old one is gone, with the current checkDistance
// as radius. The trigger flag is checked on each call, so a circle switched to solid is switched
// back.
engine::CircleCollider2D& RealDistanceChecker::circleCollider() {
  engine::CircleCollider2D* c = _circleCollider.Get();
  if (!c) {
    c = &engine::AddComponentTo<engine::CircleCollider2D>(gameObject());
    c->SetRadius(checkDistance);
    _circleCollider = c;
  }
  if (!c->isTrigger()) c->SetIsTrigger(true);
  return *c;
}

void RealDistanceChecker::SetLayer(std::string_view layerName) {
  const int layer = engine::LayerMask::NameToLayer(layerName);
  // A negative index means the name is not a layer; the object then keeps the layer it has.
  if (layer >= 0) engine::SetLayer(gameObject(), layer);
}

void RealDistanceChecker::SetCheckDistance(float distance) {
  if (distance == checkDistance) return;
  checkDistance = distance;
  circleCollider().SetRadius(distance);
}

void RealDistanceChecker::SetCheckLayer(std::string_view layerName) {
  checkLayer = engine::LayerMask::Bit(engine::LayerMask::NameToLayer(layerName));
}

// Replaces the whole mask. The mask is read only when a body enters, so entries already recorded
// stay.
void RealDistanceChecker::SetCheckLayers(std::span<const std::string_view> layerNames) {
  checkLayer = 0;
  for (std::string_view n : layerNames)
    checkLayer |= engine::LayerMask::Bit(engine::LayerMask::NameToLayer(n));
}

void RealDistanceChecker::OnTriggerEnter2D(const engine::TriggerEvent2D& e) {
  // Reports of another collider on this object (a second checker's circle) are not ours.
  if (&e.collider() != _circleCollider.Get()) return;
  engine::Collider2D* other = e.other();
  if (!other || !engine::LayerMask::Contains(checkLayer, engine::LayerOf(other->gameObject()))) return;
  const engine::Ref<engine::GameObject> key = e.otherObject();
  // One entry per object: a further collider of a listed object replaces the one to measure
  // instead of adding a duplicate.
  for (Entry& entry : checkList) {
    if (entry.first == key) {
      entry.second = other;
      return;
    }
  }
  checkList.emplace_back(key, other);
}

void RealDistanceChecker::OnTriggerExit2D(const engine::TriggerEvent2D& e) {
  if (&e.collider() != _circleCollider.Get()) return;
  const engine::Ref<engine::GameObject> key = e.otherObject();
  // No layer test here, so an object whose layer changed while inside is still removed.
  std::erase_if(checkList, [&](const Entry& entry) { return entry.first == key; });
}

const std::vector<engine::Ref<engine::GameObject>>& RealDistanceChecker::GetClosestObjects() {
  closestObjects_.clear();
  for (const Entry& entry : checkList) closestObjects_.push_back(entry.first);
  return closestObjects_;
}

engine::GameObject* RealDistanceChecker::GetClosestObject() {
  if (checkList.empty()) return nullptr;
  engine::CircleCollider2D* circle = _circleCollider.Get();
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  // Stale keys are gathered first, because erasing from checkList inside the loop would invalidate
  // its iterators.
  invalid_.clear();
  for (const Entry& entry : checkList) {
    engine::GameObject* object = entry.first.Get();
    engine::Collider2D* col = entry.second.Get();
    if (!object || !col || !col->enabled() || !engine::ActiveInHierarchy(col->gameObject())) {
      invalid_.push_back(entry.first);
      continue;
    }
    // Without a circle nothing can be measured, but the loop goes on so that stale entries are
    // still found.
    if (!circle) continue;
    const engine::ColliderDistance2D d = circle->Distance(*col);
    if (d.isValid && d.distance < bestDistance) {
      bestDistance = d.distance;
      best = object;
    }
  }
  // Destroyed keys leave with their exit report; disabled or inactive ones are dropped now.
  for (const auto& key : invalid_) {
    if (!key) continue;
    std::erase_if(checkList, [&](const Entry& entry) { return entry.first == key; });
  }
  return best;
}
