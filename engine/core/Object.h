#pragma once
// Base of everything a handle can point at (game objects and components).
// Each object owns one slot in the process-wide handle table; destroying the object
// bumps the slot's generation, so every Ref<T> to it reads null from then on.
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/core/ObjectStorage.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Game objects, components and scenes live in the engine's pooled storage
  // (ObjectStorage.h); `delete` finds the block's size from the most derived type.
  static void* operator new(std::size_t size) { return detail::ObjectStorage::Allocate(size); }
  static void operator delete(void* p, std::size_t size) { detail::ObjectStorage::Free(p, size); }
  // Over-aligned kinds and placement construction use the ordinary forms.
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, std::size_t, std::align_val_t align) { ::operator delete(p, align); }
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void*, void*) noexcept {}

  // Unique for the process lifetime; never reused.
  std::int64_t GetInstanceID() const { return instanceId_; }

  std::uint32_t HandleSlot() const { return slot_; }
  std::uint32_t HandleGeneration() const { return generation_; }

  // True once the engine has destroyed the object (handles read null), even while
  // its memory is still held during a two-phase teardown.
  bool IsDestroyed() const { return destroyed_; }

 protected:
  // Called by the engine when destruction hooks have run; handles go null here.
  void InvalidateHandles();
  friend class World;

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  std::int64_t instanceId_ = 0;
  bool destroyed_ = false;
};

namespace detail {
struct HandleSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
// A view of the table's storage, constant-initialised so a lookup is inline and safe
// from any static initialiser; Object.cpp owns the storage and keeps the view current.
inline const HandleSlot* handleSlots = nullptr;
inline std::uint32_t handleSlotCount = 0;
}  // namespace detail

// The slot table behind Ref<T>. Slot 0 is never used, so a default Ref is null.
// Main thread only, like the objects themselves.
class HandleTable {
 public:
  static Object* Lookup(std::uint32_t slot, std::uint32_t generation) {
    if (slot == 0 || slot >= detail::handleSlotCount) return nullptr;
    const detail::HandleSlot& s = detail::handleSlots[slot];
    return s.generation == generation ? s.object : nullptr;
  }
  static std::size_t LiveCount();

 private:
  friend class Object;
  static void Acquire(Object* object, std::uint32_t& slot, std::uint32_t& generation);
  static void Release(std::uint32_t slot);
};

}  // namespace engine
