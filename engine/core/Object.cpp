#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

using Slot = detail::HandleSlot;

// Objects are made, destroyed and looked up on the main thread only (like every
// scene object), so the table needs no lock and a lookup is two loads.
struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
  std::int64_t nextInstanceId = 1;
  Table() {
    detail::handleSlots = slots.data();
    detail::handleSlotCount = static_cast<std::uint32_t>(slots.size());
  }
  ~Table() {
    detail::handleSlots = nullptr;
    detail::handleSlotCount = 0;
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

Object::Object() {
  HandleTable::Acquire(this, slot_, generation_);
  instanceId_ = TheTable().nextInstanceId++;
}

Object::~Object() { InvalidateHandles(); }

void Object::InvalidateHandles() {
  if (destroyed_) return;
  destroyed_ = true;
  HandleTable::Release(slot_);
}

std::size_t HandleTable::LiveCount() {
  Table& t = TheTable();
  return t.live;
}

void HandleTable::Acquire(Object* object, std::uint32_t& slot, std::uint32_t& generation) {
  Table& t = TheTable();
  if (!t.free.empty()) {
    slot = t.free.back();
    t.free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
    detail::handleSlots = t.slots.data();
    detail::handleSlotCount = static_cast<std::uint32_t>(t.slots.size());
  }
  t.slots[slot].object = object;
  generation = t.slots[slot].generation;
  ++t.live;
}

void HandleTable::Release(std::uint32_t slot) {
  Table& t = TheTable();
  Slot& s = t.slots[slot];
  s.object = nullptr;
  ++s.generation;
  // A slot whose generation wrapped would alias old handles: retire it instead.
  if (s.generation != 0) t.free.push_back(slot);
  --t.live;
}

}  // namespace engine
