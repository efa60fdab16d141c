#include "engine/physics/LayerBroadphase2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

int LayerBroadphase2D::Add(const b2AABB& box, std::uint32_t data) {
  int id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<int>(proxies_.size());
    proxies_.emplace_back();
    places_.emplace_back();
  }
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  p = Proxy{};
  p.box = box;
  p.data = data;
  places_[static_cast<std::size_t>(id)] = Place{};
  places_[static_cast<std::size_t>(id)].live = true;
  ++live_;
  Insert(id);
  return id;
}

void LayerBroadphase2D::Move(int id, const b2AABB& box) {
  const Place& place = places_[static_cast<std::size_t>(id)];
  const CellRange r = RangeOf(box);
  proxies_[static_cast<std::size_t>(id)].box = box;
  if (place.treeId < 0 && r == place.cells) return;  // same cells: nothing else changes
  if (place.treeId < 0 && r.Count() <= kMaxGridCells) {
    // Across a cell border: it leaves only the cells it left and joins only those it reached.
    const CellRange old = place.cells;
    for (int y = old.y0; y <= old.y1; ++y)
      for (int x = old.x0; x <= old.x1; ++x)
        if (!r.Holds(x, y)) Leave(Key(x, y), id);
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x)
        if (!old.Holds(x, y)) Join(Key(x, y), id);
    places_[static_cast<std::size_t>(id)].cells = r;
    return;
  }
  Unplace(id);
  Insert(id);
}

void LayerBroadphase2D::Join(std::uint64_t key, int id) {
  std::vector<int>& list = Cell(key);
  if (list.size() == list.capacity()) cellRoom_.Grow(list, std::max(2 * list.size(), kCellRoom));
  list.push_back(id);
}

void LayerBroadphase2D::Leave(std::uint64_t key, int id) {
  std::vector<int>* list = Find(key);
  if (!list) return;
  // Order kept, so queries visit a cell's boxes in the order they arrived.
  if (auto found = std::find(list->begin(), list->end(), id); found != list->end()) list->erase(found);
}

void LayerBroadphase2D::Remove(int id) {
  Unplace(id);
  places_[static_cast<std::size_t>(id)].live = false;
  free_.push_back(id);
  --live_;
}

void LayerBroadphase2D::Insert(int id) {
  const Proxy& box = proxies_[static_cast<std::size_t>(id)];
  Place& p = places_[static_cast<std::size_t>(id)];
  const CellRange r = RangeOf(box.box);
  if (r.Count() > kMaxGridCells) {
    // The tree's node id leads back to the proxy; its user data stays unused.
    p.treeId = tree_.CreateProxy(box.box, nullptr);
    if (treeOwner_.size() <= static_cast<std::size_t>(p.treeId))
      treeOwner_.resize(static_cast<std::size_t>(p.treeId) + 1, -1);
    treeOwner_[static_cast<std::size_t>(p.treeId)] = id;
    ++treeCount_;
    return;
  }
  p.cells = r;
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) Join(Key(x, y), id);
  ++gridCount_;
}

void LayerBroadphase2D::Unplace(int id) {
  Place& p = places_[static_cast<std::size_t>(id)];
  if (p.treeId >= 0) {
    tree_.DestroyProxy(p.treeId);
    p.treeId = -1;
    --treeCount_;
    return;
  }
  const CellRange r = p.cells;
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) Leave(Key(x, y), id);
  places_[static_cast<std::size_t>(id)].cells = CellRange{};
  --gridCount_;
}

std::vector<int>& LayerBroadphase2D::Cell(std::uint64_t key) {
  if ((used_ + 1) * 2 > table_.size()) Regrow();
  const std::size_t mask = table_.size() - 1;
  for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> 40 & mask;; i = (i + 1) & mask) {
    CellSlot& slot = table_[i];
    if (slot.list >= 0 && slot.key == key) return lists_[static_cast<std::size_t>(slot.list)];
    if (slot.list < 0) {
      slot.key = key;
      slot.list = static_cast<int>(lists_.size());
      // Room for a crowded cell from the start: lists that each grew to their own record
      // crowd would go on allocating, a little, for as long as things move.
      cellRoom_.Fit(lists_.emplace_back(), kCellRoom);
      ++used_;
      return lists_.back();
    }
  }
}

void LayerBroadphase2D::Regrow() {
  // Only occupied cells move over; the table is sized for them at half load.
  spareTable_.swap(table_);
  spareLists_.swap(lists_);
  const std::vector<CellSlot>& old = spareTable_;
  std::vector<std::vector<int>>& oldLists = spareLists_;
  std::size_t occupied = 0;
  for (const CellSlot& slot : old)
    if (slot.list >= 0 && !oldLists[static_cast<std::size_t>(slot.list)].empty()) ++occupied;
  std::size_t size = 64;
  while (size < (occupied + 1) * 4) size *= 2;
  table_.assign(size, CellSlot{});
  lists_.clear();
  used_ = 0;
  const std::size_t mask = size - 1;
  for (const CellSlot& slot : old) {
    if (slot.list < 0) continue;
    auto& list = oldLists[static_cast<std::size_t>(slot.list)];
    if (list.empty()) {
      cellRoom_.Give(std::move(list));
      continue;
    }
    std::size_t i = (slot.key * 0x9E3779B97F4A7C15ull) >> 40 & mask;
    while (table_[i].list >= 0) i = (i + 1) & mask;
    table_[i] = {slot.key, static_cast<int>(lists_.size())};
    lists_.push_back(std::move(list));
    ++used_;
  }
  spareLists_.clear();  // moved from, holding nothing; its room stays for the next regrow
}

}  // namespace engine
