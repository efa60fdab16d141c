#pragma once
// The memory engine objects (game objects, components, scenes) live in: blocks of a few
// size classes carved from large chunks and handed back on a free list, so a spawn or a
// despawn costs a few loads instead of a trip through malloc, and objects made together
// lie together. Main thread only, like the objects (and the handle table) themselves.
//
// Under AddressSanitizer a freed block is poisoned and waits at the back of its list, so
// a use after free is still reported.
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define HALCY_STORAGE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define HALCY_STORAGE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define HALCY_STORAGE_POISON(p, n) ((void)(p), (void)(n))
#define HALCY_STORAGE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {

class ObjectStorage {
 public:
  static constexpr std::size_t kGrain = 16;      // the default new alignment
  static constexpr std::size_t kLargest = 1024;  // bigger objects go to the global heap
  static constexpr std::size_t kClasses = kLargest / kGrain;

  static void* Allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    List& list = lists_[ClassOf(size)];
    Block* b = list.head;
    if (b == nullptr) return Refill(size);
    HALCY_STORAGE_UNPOISON(b, BlockSize(size));
    list.head = b->next;
    if (list.head == nullptr) list.tail = nullptr;
    return b;
  }

  // A block of at least size bytes, all zero: the storage of a value-initialised object.
  // Cleared with plain 16-byte stores, which beat the string instruction a compiler picks
  // for a zeroing of this size.
  static void* AllocateZeroed(std::size_t size) {
    void* p = Allocate(size);
    if (size > kLargest) {
      std::memset(p, 0, size);
      return p;
    }
#if defined(__SSE2__)
    auto* at = static_cast<__m128i*>(p);
    const __m128i zero = _mm_setzero_si128();
    for (std::size_t i = 0, n = BlockSize(size) / kGrain; i < n; ++i) _mm_store_si128(at + i, zero);
#else
    std::memset(p, 0, size);
#endif
    return p;
  }

  static void Free(void* p, std::size_t size) {
    if (p == nullptr) return;
    if (size > kLargest) {
      ::operator delete(p);
      return;
    }
    List& list = lists_[ClassOf(size)];
    auto* b = static_cast<Block*>(p);
#if defined(__SANITIZE_ADDRESS__)
    // Last in line: the block is reused as late as possible, so a stale read finds it poisoned.
    b->next = nullptr;
    if (list.tail != nullptr) {
      HALCY_STORAGE_UNPOISON(list.tail, sizeof(Block));
      list.tail->next = b;
      HALCY_STORAGE_POISON(list.tail, BlockSize(size));
    } else {
      list.head = b;
    }
    list.tail = b;
#else
    // First in line: the next object of this size reuses memory that is still in cache.
    b->next = list.head;
    list.head = b;
    if (list.tail == nullptr) list.tail = b;
#endif
    HALCY_STORAGE_POISON(b, BlockSize(size));
  }

 private:
  struct Block {
    Block* next;
  };
  struct List {
    Block* head;
    Block* tail;
  };
  static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }
  static std::size_t BlockSize(std::size_t size) { return (ClassOf(size) + 1) * kGrain; }
  // Carves a new chunk for the class and hands out its first block.
  static void* Refill(std::size_t size);

  static inline List lists_[kClasses] = {};
  static inline void* chunks_ = nullptr;  // every chunk, linked through its first word
};

// Puts a container's elements in the same storage (an object's component list).
template <class T>
struct StorageAllocator {
  using value_type = T;
  StorageAllocator() = default;
  template <class U>
  StorageAllocator(const StorageAllocator<U>&) {}  // NOLINT: rebinding is implicit
  T* allocate(std::size_t n) { return static_cast<T*>(ObjectStorage::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { ObjectStorage::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const StorageAllocator<U>&) const {
    return true;
  }
};

}  // namespace engine::detail
