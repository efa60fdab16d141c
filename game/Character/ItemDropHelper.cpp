/*
 * Turns one DropItemData into pooled pickups scattered around the object. DropItem resolves the
 * address and places the pieces one by one, each at a point from RandomDropPosition. Once the pool
 * refuses a piece, the amount still owed goes into a single AddToActiveDrop call.
 */
#include "game/Character/ItemDropHelper.h"

#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Random.h"
#include "game/Character/DropItemBehaviour.h"
#include "game/Character/DropItemPool.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

ItemDropHelper& ItemDropHelper::GetOrAddComponent(engine::GameObject& object) {
  if (auto* h = engine::FindComponent<ItemDropHelper>(object)) return *h;
  return engine::AddComponentTo<ItemDropHelper>(object);
}

engine::Vector3 ItemDropHelper::RandomDropPosition() const {
  const engine::Vector3 c = transform().position();
  engine::Vector2 d = engine::Random::InsideUnitCircle();
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // A point at the very centre has no direction, so the drop lands on the object itself.
  d = len <= 1e-5f ? engine::Vector2{} : engine::Vector2{d.x / len, d.y / len};
  // Each axis gets its own factor, yet the distance stays between the two limits: direction (0.6,
  // 0.8) with factors 0.3 and 1.2 gives (0.18, 0.96), about 0.98 away.
  const float rx = engine::Random::Range(minDropDistance, dropRadius);
  const float ry = engine::Random::Range(minDropDistance, dropRadius);
  return {c.x + d.x * rx, c.y + d.y * ry, c.z};
}

void ItemDropHelper::DropItem(const DropItemData& data) {
  const std::string address = data.itemType == DropItemType::Module
                                  ? std::string(Addresses::kModuleBoxPickup)
                                  : data.GetResourcePath();
  if (address.empty()) return;
  DropItemPool& pool = DropItemPool::instance();
  auto place = [&](int value, bool rest) {
    PooledItem* piece = pool.GetPooled(address, RandomDropPosition(), engine::Quaternion::identity);
    if (!piece) return false;
    DropItemBehaviour* drop = piece->dropItem.Get();
    if (drop) {
      if (rest) drop->InitItem_Namuzi(data);
      else drop->InitItem(data);
      drop->amount = value;
    }
    // Switched on last, once its data and amount are set.
    engine::SetActive(piece->gameObject(), true);
    return true;
  };
  for (int i = 0; i < data.totalAmount; ++i) {
    if (place(data.splitAmount, false)) continue;
    // 64-bit, so a huge drop cannot wrap into a negative remainder.
    const std::int64_t remaining = static_cast<std::int64_t>(data.splitAmount) * (data.totalAmount - i);
    // Five pieces of 10 with namuzi 3, refused at i = 2, give 30 + 3 = 33. The return below keeps
    // namuzi from being added twice.
    const std::int64_t merged = remaining + (data.namuzi > 0 ? data.namuzi : 0);
    if (remaining > 0) {
      pool.AddToActiveDrop(address, data.itemType, data.itemId,
                           static_cast<int>(merged > 2147483647 ? 2147483647 : merged));
      return;
    }
    break;
  }
  if (data.namuzi > 0 && !place(data.namuzi, true))
    pool.AddToActiveDrop(address, data.itemType, data.itemId, data.namuzi);
}
