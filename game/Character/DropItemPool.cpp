/*
 * Hands out pickup pieces by template address and takes them back for reuse. GetPooled takes an
 * idle piece or creates one, and the caller fills it in and activates it; Return deactivates it
 * and queues it as idle again. When no piece can be had, AddToActiveDrop puts the value on one
 * already lying. Update fills new pools a few pieces at a time. A piece's activeIndex ties it to
 * its slot in the active list, and -1 marks it as not in play.
 */
#include "game/Character/DropItemPool.h"

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "game/Character/DropItemBehaviour.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

namespace {
const char* CurrencyName(int id) {
  switch (id) {
    case 10: return "Bit";
    case 20: return "Byte";
    case 30: return "RAM";
    case 40: return "Cache";
    case 50: return "Script";
    default: return nullptr;
  }
}

engine::GameObject* FromTemplate(const std::string& address) {
  engine::AssetStore& assets = engine::Engine::Current().assets();
  engine::Ref<engine::GameObject> prototype = assets.TryLoadTemplate(address, false).prototype;
  return prototype ? engine::Instantiate(prototype) : nullptr;
}
}  // namespace

// A piece that has outlived its pool has nowhere to go back to and is destroyed.
void PooledItem::ReturnToPool() {
  if (DropItemPool* p = pool.Get()) p->Return(this);
  else engine::Destroy(&gameObject());
}

void PooledItem::OnDestroy() {
  DropItemPool* p = pool.Get();
  // Only a piece in play needs unlisting, or it would go on counting towards the cap. An idle one
  // leaves an empty handle in the queue, which GetPooled skips.
  if (!p || activeIndex < 0) return;
  auto it = p->pools_.find(owner);
  if (it != p->pools_.end()) p->RemoveActive(it->second, *this);
}

std::string DropItemPool::CurrencyAddress(int currencyId) {
  const char* name = CurrencyName(currencyId);
  return name ? std::string(Addresses::kCurrencyPickupPrefix) + name : std::string();
}

DropItemPool& DropItemPool::instance() {
  if (DropItemPool* p = instance_.Get()) return *p;
  engine::GameObject& host = engine::CreateObject("DropItemPool");
  engine::Engine::Current().world().DontDestroyOnLoad(host);
  // Known at once: a scene being built runs its objects' Awake only when it is loaded.
  DropItemPool& pool = engine::AddComponentTo<DropItemPool>(host);
  instance_ = &pool;
  return pool;
}

void DropItemPool::Awake() {
  // A second pool destroys its own object and leaves the first in charge.
  if (instance_ && instance_.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
}

void DropItemPool::OnDestroy() {
  // The check keeps a rejected duplicate from clearing the real instance as it goes.
  if (instance_.Get() == this) instance_ = nullptr;
  // The pieces stand outside the pool's own tree; they go with it.
  for (auto& [address, pool] : pools_) {
    for (auto& ref : pool.active)
      if (PooledItem* item = ref.Get()) {
        // Set before destroying, so the piece's own OnDestroy returns early instead of changing
        // the list this loop is walking.
        item->activeIndex = -1;
        engine::Destroy(&item->gameObject());
      }
    for (auto& ref : pool.inactive)
      if (PooledItem* item = ref.Get()) engine::Destroy(&item->gameObject());
  }
}

DropItemPool::Pool& DropItemPool::GetOrCreatePool(const std::string& address) {
  auto it = pools_.find(address);
  if (it != pools_.end()) return it->second;
  // The entry stays even when the probe fails, so later calls for a bad address return above
  // without loading or logging again. Map references survive later insertions, so callers may hold
  // the returned pool.
  Pool& pool = pools_[address];
  pool.resourcePath = address;
  // One probe tells whether the address yields pieces; the probe becomes the first idle one.
  if (PooledItem* probe = CreatePiece(pool, false)) {
    pool.hasTemplate = true;
    pool.inactive.push_back(probe);
  } else {
    engine::Log::Error(fmt::format(
        "프리팹을 찾을 수 없습니다: {0} (이 경로의 드롭은 만들어지지 않음, 경로마다 한 번만 기록)", address));
    return pool;
  }
  // The smaller of the initial size and the cap: 50 with a cap of 500, 30 with a cap of 30, and 50
  // when a cap of 0 means none.
  pool.prewarmTarget = (maxPoolSize <= 0 || maxPoolSize >= initialPoolSize) ? initialPoolSize : maxPoolSize;
  if (pool.prewarmTarget > 0) {
    pool.isPrewarmQueued = true;
    prewarmQueue_.push_back(address);
  }
  return pool;
}

PooledItem* DropItemPool::CreatePiece(Pool& pool, bool active) {
  engine::GameObject* object = createPiece ? createPiece(pool.resourcePath) : FromTemplate(pool.resourcePath);
  if (!object) return nullptr;
  if (!active) engine::SetActive(*object, false);
  // Every piece stands at the root of the pool's scene, in play or idle, and is never moved in
  // the hierarchy: its moves and the physics reading of its pose skip a parent's, which
  // matters with thousands lying around, and taking or returning one costs no reparenting.
  if (engine::TransformOf(*object).parent()) engine::TransformOf(*object).SetParent(nullptr, false);
  if (engine::Scene* scene = engine::SceneOf(gameObject()); scene && engine::SceneOf(*object) != scene)
    engine::Engine::Current().world().MoveToScene(*object, *scene);
  PooledItem* item = engine::FindComponent<PooledItem>(*object);
  if (!item) item = &engine::AddComponentTo<PooledItem>(*object);
  item->pool = this;
  item->owner = pool.resourcePath;
  item->activeIndex = -1;
  // Records each collider's flag as the template set it, which GetPooled puts back on reuse.
  item->cachedColliders2D.clear();
  item->cachedColliders2DEnabled.clear();
  for (engine::Collider2D* c : engine::FindComponentsInChildren<engine::Collider2D>(*object, true)) {
    item->cachedColliders2D.emplace_back(c);
    item->cachedColliders2DEnabled.push_back(c->enabled());
  }
  DropItemBehaviour* drop = engine::FindComponent<DropItemBehaviour>(*object);
  if (!drop) drop = &engine::AddComponentTo<DropItemBehaviour>(*object);
  item->dropItem = drop;
  // The link back lets Return find the pooled piece from its drop component.
  drop->pooledItem = item;
  return item;
}

// The piece comes back placed and listed as active but with its object still inactive; the caller
// initialises it and then activates it. Null means the address has no template, the cap is reached
// or creation failed.
PooledItem* DropItemPool::GetPooled(const std::string& address, engine::Vector3 position,
                                    engine::Quaternion rotation) {
  Pool& pool = GetOrCreatePool(address);
  if (!pool.hasTemplate) return nullptr;
  PooledItem* item = nullptr;
  // Skips handles of pieces destroyed while idle. Ending without a piece means the queue is empty,
  // so the total below is the active count alone.
  while (!pool.inactive.empty() && !item) {
    item = pool.inactive.pop_front().Get();
  }
  if (item) {
    item->transform().SetPositionAndRotation(position, rotation);
    // A collider switched off during the piece's last use would otherwise stay off in the next.
    for (std::size_t i = 0; i < item->cachedColliders2D.size(); ++i)
      if (engine::Collider2D* c = item->cachedColliders2D[i].Get())
        c->SetEnabled(item->cachedColliders2DEnabled[i]);
  } else {
    if (maxPoolSize > 0 && pool.Total() >= maxPoolSize) {
      // Each refusal is counted, though only the first is logged.
      ++pool.limitHitCount;
      if (!pool.isLimitWarned) {
        pool.isLimitWarned = true;
        engine::Log::Warning(
            fmt::format("풀 크기 제한 도달: {0} (활성 {1} + 대기 {2} = {3} / maxPoolSize {4}). 이후 한도를 "
                        "넘는 드롭은 새로 만들지 "
                        "않고 ItemDropHelper가 같은 재화의 기존 드롭 수량에 더합니다. 이 경고는 경로마다 한 "
                        "번만 남깁니다",
                        address, pool.active.size(), pool.inactive.size(), pool.Total(), maxPoolSize));
      }
      return nullptr;
    }
    // Made inactive, so the caller initialises it before its enable step files it.
    item = CreatePiece(pool, false);
    if (!item) return nullptr;
    item->transform().SetPositionAndRotation(position, rotation);
  }
  // The index is the slot the next line fills; RemoveActive depends on the two agreeing.
  item->activeIndex = static_cast<int>(pool.active.size());
  pool.active.emplace_back(item);
  ++activeTotal_;
  return item;
}

// Activates at once, so OnEnable runs with whatever values the piece already holds. A caller that
// must initialise first uses GetPooled.
engine::GameObject* DropItemPool::Get(const std::string& address, engine::Vector3 position,
                                      engine::Quaternion rotation) {
  PooledItem* item = GetPooled(address, position, rotation);
  if (!item) return nullptr;
  engine::SetActive(item->gameObject(), true);
  return &item->gameObject();
}

// True means nothing is lost: the amount was added to a lying piece, or there was none to add.
// False means no piece could take it.
bool DropItemPool::AddToActiveDrop(const std::string& address, DropItemType type, int itemId, int amount) {
  if (amount <= 0) return true;
  auto it = pools_.find(address);
  if (it != pools_.end()) {
    Pool& pool = it->second;
    for (auto a = pool.active.rbegin(); a != pool.active.rend(); ++a) {
      PooledItem* item = a->Get();
      DropItemBehaviour* drop = item ? item->dropItem.Get() : nullptr;
      // A piece taken but not yet activated is passed over, since the Init still to come would
      // overwrite the added amount.
      if (!drop || !engine::ActiveInHierarchy(drop->gameObject()) || !drop->CanBeCollected()) continue;
      if (drop->ItemType() != type || drop->ItemId() != itemId) continue;
      drop->AddAmount(amount);
      pool.mergedAmount += amount;
      return true;
    }
    if (pool.isMergeFailWarned) return false;
    pool.isMergeFailWarned = true;
  }
  const Pool* pool = it != pools_.end() ? &it->second : nullptr;
  engine::Log::Warning(
      fmt::format("드롭을 만들지 못했고 수량을 더할 기존 드롭도 없습니다: {0} (타입 {1}, ID {2}, 수량 {3}, "
                  "활성 {4}, 대기 {5}, "
                  "maxPoolSize {6}). 이 수량은 획득되지 않습니다. 이 경고는 경로마다 한 번만 남깁니다",
                  address, static_cast<int>(type), itemId, amount, pool ? pool->active.size() : 0,
                  pool ? pool->inactive.size() : 0, maxPoolSize));
  return false;
}

// Removes in constant time by moving the last piece into the gap: taking B out of A, B, C, D
// leaves A, D, C, with D's index now 1. List order is therefore not kept.
void DropItemPool::RemoveActive(Pool& pool, PooledItem& item) {
  const auto i = static_cast<std::size_t>(item.activeIndex);
  // An index of -1 turns into a huge unsigned value and fails the range test.
  if (i >= pool.active.size() || pool.active[i].Get() != &item) return;
  pool.active[i] = pool.active.back();
  if (PooledItem* moved = pool.active[i].Get()) moved->activeIndex = static_cast<int>(i);
  pool.active.pop_back();
  // Must follow the moved piece's update, because when the item is itself the last one, that
  // update writes its old index again.
  item.activeIndex = -1;
  --activeTotal_;
}

void DropItemPool::Return(DropItemBehaviour* item) {
  if (!item) return;
  if (PooledItem* pooled = item->pooledItem.Get()) Return(pooled);
  else engine::Destroy(&item->gameObject());
}

void DropItemPool::Return(PooledItem* item) {
  if (!item) return;
  auto it = pools_.find(item->owner);
  // Covers a piece of another pool, and one whose address ClearAllPools has dropped.
  if (item->pool.Get() != this || it == pools_.end()) {
    engine::Destroy(&item->gameObject());
    return;
  }
  // Queued twice, one piece would be handed to two drops at once.
  if (item->activeIndex < 0) {
    if (!isDoubleReturnWarned_) {
      isDoubleReturnWarned_ = true;
      engine::Log::Warning(fmt::format(
          "이미 풀로 반환된 아이템을 다시 반환했습니다 (무시함): {0} ({1}, 활성 {2}, 대기 {3}). 이 경고는 한 "
          "번만 남깁니다",
          item->name(), item->owner, it->second.active.size(), it->second.inactive.size()));
    }
    return;
  }
  // Deactivating runs the drop's OnDisable, which takes it off the run's list of lying pickups.
  engine::SetActive(item->gameObject(), false);
  RemoveActive(it->second, *item);
  it->second.inactive.push_back(item);
}

int DropItemPool::GetTotalPoolSize(const std::string& address) const {
  auto it = pools_.find(address);
  return it == pools_.end() ? 0 : it->second.Total();
}

int DropItemPool::ActiveCount(const std::string& address) const {
  auto it = pools_.find(address);
  return it == pools_.end() ? 0 : static_cast<int>(it->second.active.size());
}

void DropItemPool::Update() {
  // One budget serves all queued addresses in order. With a target of 50 and the probe already
  // there, 20 a frame makes 20, 20 and 9 pieces, and what is left in the third frame goes to the
  // next address.
  int budget = prewarmPerFrame;
  while (budget > 0 && !prewarmQueue_.empty()) {
    Pool& pool = pools_[prewarmQueue_.front()];
    // Pieces in play count too, so drops made meanwhile shorten the prewarming.
    if (!pool.hasTemplate || pool.Total() >= pool.prewarmTarget) {
      pool.isPrewarmQueued = false;
      prewarmQueue_.erase(prewarmQueue_.begin());
      continue;
    }
    PooledItem* item = CreatePiece(pool, false);
    if (!item) {
      // The next pass then drops this address from the queue. No budget was spent, so without this
      // the loop would retry the same failure forever.
      pool.hasTemplate = false;
      continue;
    }
    pool.inactive.push_back(item);
    --budget;
  }
}

void DropItemPool::ClearAllPools() {
  for (auto& [address, pool] : pools_) {
    // Return shrinks the list and moves each piece to the idle queue, which the loop below
    // destroys. Empty handles have to be popped here or the loop would not end.
    while (!pool.active.empty()) {
      PooledItem* item = pool.active.back().Get();
      if (!item) {
        pool.active.pop_back();
        continue;
      }
      Return(item);
    }
    for (auto& ref : pool.inactive)
      if (PooledItem* item = ref.Get()) {
        // Cut loose first, so the piece's OnDestroy finds no pool and leaves the lists alone.
        item->pool = nullptr;
        engine::Destroy(&item->gameObject());
      }
  }
  pools_.clear();
  prewarmQueue_.clear();
  // Empty handles popped above were never subtracted, hence the plain reset.
  activeTotal_ = 0;
}
