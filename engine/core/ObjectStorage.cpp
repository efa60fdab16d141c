#include "engine/core/ObjectStorage.h"

#include <new>

namespace engine::detail {

namespace {
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
}  // namespace

void* ObjectStorage::Refill(std::size_t size) {
  const std::size_t block = BlockSize(size);
  // Chunks are never returned: objects come and go by the thousand, and the peak is
  // what a stage needs again. The chain keeps them reachable for leak checkers.
  auto* chunk = static_cast<std::byte*>(::operator new(kChunkBytes));
  *reinterpret_cast<void**>(chunk) = chunks_;
  chunks_ = chunk;
  std::byte* first = chunk + kGrain;
  const std::size_t count = (kChunkBytes - kGrain) / block;
  List& list = lists_[ClassOf(size)];
  for (std::size_t i = 1; i < count; ++i) {
    auto* b = reinterpret_cast<Block*>(first + i * block);
    b->next = i + 1 < count ? reinterpret_cast<Block*>(first + (i + 1) * block) : nullptr;
    HALCY_STORAGE_POISON(b, block);
  }
  // The list was empty, or Refill would not have been called.
  if (count > 1) {
    list.head = reinterpret_cast<Block*>(first + block);
    list.tail = reinterpret_cast<Block*>(first + (count - 1) * block);
  }
  return first;
}

}  // namespace engine::detail
