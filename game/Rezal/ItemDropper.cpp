/*
 * Rolls each entry independently, places its copies at random points around a centre and throws
 * those that have a body. DropFrom serves callers that hold just an object; it leads through both
 * DropItems overloads to CreateDroppedItem. Copies that could not be made are left out of the
 * returned list.
 */
#include "game/Rezal/ItemDropper.h"

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"

namespace Rezal {

std::vector<engine::GameObject*> ItemDropper::DropItems() { return DropItems(transform().position()); }

std::vector<engine::GameObject*> ItemDropper::DropItems(engine::Vector3 centre) {
  std::vector<engine::GameObject*> made;
  for (const DropItem& item : dropItems) {
    // With a chance of 30, a roll of 45 skips the entry and a roll of 20 drops it.
    if (engine::Random::Range(0.0f, 100.0f) > item.dropChance || !item.itemTemplate.Get()) continue;
    // The integer range excludes its upper end, so the + 1 lets maxCount be drawn.
    const int count = engine::Random::Range(item.minCount, item.maxCount + 1);
    for (int i = 0; i < count; ++i)
      if (engine::GameObject* g = CreateDroppedItem(item.itemTemplate, centre)) made.push_back(g);
  }
  return made;
}

engine::GameObject* ItemDropper::CreateDroppedItem(const engine::Ref<engine::GameObject>& itemTemplate,
                                                  engine::Vector3 centre) {
  const engine::Vector3 at = GetRandomDropPosition(centre);
  engine::GameObject* g = engine::Instantiate(itemTemplate, at, engine::Quaternion::identity);
  if (!g) return nullptr;
  if (auto* body = engine::FindComponent<engine::Rigidbody2D>(*g)) ApplyDropPhysics(*body, centre, at);
  return g;
}

engine::Vector3 ItemDropper::GetRandomDropPosition(engine::Vector3 centre) const {
  const engine::Vector2 p = engine::Random::InsideUnitCircle();
  const float len = p.magnitude();
  // Only the direction is kept, as the distance is drawn separately. A zero-length sample cannot
  // be normalized and leaves the piece at the centre.
  const engine::Vector2 dir = len > 0.0f ? p * (1.0f / len) : engine::Vector2(0, 0);
  const float dist = engine::Random::Range(minDropDistance, dropRadius);
  return {centre.x + dir.x * dist, centre.y + dir.y * dist, centre.z};
}

void ItemDropper::ApplyDropPhysics(engine::Rigidbody2D& body, engine::Vector3 centre,
                                   engine::Vector3 itemPosition) const {
  // An impulse on a unit mass: pieces pop up and out as far sideways as they landed.
  const engine::Vector3 d = (itemPosition - centre).normalized();
  // An offset of (0.6, 0.8) with the default forces adds 3 sideways and 2 upward to the velocity
  // the body already has.
  body.SetVelocity(body.velocity() + engine::Vector2(d.x * dropForce, upwardForce));
}

void DropFrom(engine::GameObject& object) {
  if (auto* d = engine::FindComponent<ItemDropper>(object)) d->DropItems();
}

}  // namespace Rezal
