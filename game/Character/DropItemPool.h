#pragma once
// Reuses pickup objects per template address: prewarms a few per frame, caps how many exist
// and, at the cap, adds a drop's value onto the newest matching piece still lying instead of
// making a new one. One process-wide instance ("DropItemPool"), kept across scene loads.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/Character/DropItemData.h"

namespace engine {
class GameObject;
class Collider2D;
}  // namespace engine
class DropItemBehaviour;
class DropItemPool;

// On each pooled piece: its pool, its place in the active list, its colliders' set-up flags.
class PooledItem : public engine::Behaviour {
 public:
  engine::Ref<DropItemPool> pool;
  std::string owner;  // the address of its pool
  int activeIndex = -1;
  std::vector<engine::Ref<engine::Collider2D>> cachedColliders2D;
  std::vector<bool> cachedColliders2DEnabled;
  engine::Ref<DropItemBehaviour> dropItem;

  void ReturnToPool();

 protected:
  void OnDestroy() override;
};

class DropItemPool : public engine::Behaviour {
 public:
  int initialPoolSize = 50;
  int maxPoolSize = 500;  // 0 or less: no cap
  int prewarmPerFrame = 20;
  // Makes one piece from the template at an address; nothing when it cannot be loaded.
  // The default instantiates the stored template.
  std::function<engine::GameObject*(const std::string& address)> createPiece;

  static DropItemPool& instance();
  static DropItemPool* existing() { return instance_.Get(); }

  PooledItem* GetPooled(const std::string& address, engine::Vector3 position, engine::Quaternion rotation);
  engine::GameObject* Get(const std::string& address, engine::Vector3 position, engine::Quaternion rotation);
  bool AddToActiveDrop(const std::string& address, DropItemType type, int itemId, int amount);
  void Return(DropItemBehaviour* item);
  void Return(PooledItem* item);
  int GetTotalPoolSize(const std::string& address) const;
  int ActiveCount(const std::string& address) const;
  int activeTotal() const { return activeTotal_; }
  void ClearAllPools();

  // The template address of a currency's pieces.
  static std::string CurrencyAddress(int currencyId);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class PooledItem;
  // The idle pieces, oldest first. A vector read from a moving head: taking and returning
  // pieces every frame reuses its room instead of allocating blocks as a deque does.
  class IdleQueue {
   public:
    bool empty() const { return head_ == items_.size(); }
    std::size_t size() const { return items_.size() - head_; }
    auto begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    auto end() { return items_.end(); }
    void push_back(PooledItem* item) {
      // The taken front is dropped before the room would grow.
      if (head_ > 0 && items_.size() == items_.capacity()) {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
      }
      items_.emplace_back(item);
    }
    engine::Ref<PooledItem> pop_front() {
      engine::Ref<PooledItem> front = items_[head_++];
      if (head_ == items_.size()) {
        items_.clear();
        head_ = 0;
      }
      return front;
    }

   private:
    std::vector<engine::Ref<PooledItem>> items_;
    std::size_t head_ = 0;
  };
  struct Pool {
    std::string resourcePath;
    bool hasTemplate = false;
    IdleQueue inactive;
    std::vector<engine::Ref<PooledItem>> active;
    int prewarmTarget = 0;
    bool isPrewarmQueued = false, isLimitWarned = false, isMergeFailWarned = false;
    int limitHitCount = 0;
    std::int64_t mergedAmount = 0;
    int Total() const { return static_cast<int>(inactive.size() + active.size()); }
  };
  Pool& GetOrCreatePool(const std::string& address);
  PooledItem* CreatePiece(Pool& pool, bool active);
  void RemoveActive(Pool& pool, PooledItem& item);

  static inline engine::Ref<DropItemPool> instance_;
  std::map<std::string, Pool> pools_;
  std::vector<std::string> prewarmQueue_;
  int activeTotal_ = 0;
  bool isDoubleReturnWarned_ = false;
};
