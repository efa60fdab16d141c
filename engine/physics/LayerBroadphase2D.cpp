#include "engine/physics/LayerBroadphase2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

LayerBroadphase2D::CellRange LayerBroadphase2D::RangeOf(const b2AABB& box) {
  // Clamped so far-off or huge boxes can't overflow the cell indices.
  auto cell = [](float v) {
    constexpr float kLimit = 1.0e8f;
    if (std::isnan(v)) v = 0.0f;  // a broken transform must not make an undefined cell index
    return static_cast<int>(std::floor(std::clamp(v, -kLimit, kLimit) / kCellSize));
  };
  return {cell(box.lowerBound.x), cell(box.lowerBound.y), cell(box.upperBound.x), cell(box.upperBound.y)};
}

int LayerBroadphase2D::Add(const b2AABB& box, std::uint32_t data) {
  int id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<int>(proxies_.size());
    proxies_.emplace_back();
  }
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  p = Proxy{};
  p.box = box;
  p.data = data;
  p.live = true;
  ++live_;
  Place(id);
  return id;
}

void LayerBroadphase2D::Move(int id, const b2AABB& box) {
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  const CellRange r = RangeOf(box);
  if (p.treeId < 0 && r == p.cells) {
    p.box = box;  // same cells: nothing else changes
    return;
  }
  Unplace(id);
  proxies_[static_cast<std::size_t>(id)].box = box;
  Place(id);
}

void LayerBroadphase2D::Remove(int id) {
  Unplace(id);
  proxies_[static_cast<std::size_t>(id)].live = false;
  free_.push_back(id);
  --live_;
}

void LayerBroadphase2D::Place(int id) {
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  const CellRange r = RangeOf(p.box);
  if (r.Count() > kMaxGridCells) {
    // The tree's node id leads back to the proxy; its user data stays unused.
    p.treeId = tree_.CreateProxy(p.box, nullptr);
    if (treeOwner_.size() <= static_cast<std::size_t>(p.treeId))
      treeOwner_.resize(static_cast<std::size_t>(p.treeId) + 1, -1);
    treeOwner_[static_cast<std::size_t>(p.treeId)] = id;
    ++treeCount_;
    return;
  }
  p.cells = r;
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) cells_[Key(x, y)].push_back(id);
  ++gridCount_;
}

void LayerBroadphase2D::Unplace(int id) {
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  if (p.treeId >= 0) {
    tree_.DestroyProxy(p.treeId);
    p.treeId = -1;
    --treeCount_;
    return;
  }
  const CellRange r = p.cells;
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) {
      auto it = cells_.find(Key(x, y));
      if (it == cells_.end()) continue;
      auto& list = it->second;
      // Order kept, so queries visit a cell's boxes in the order they arrived.
      if (auto found = std::find(list.begin(), list.end(), id); found != list.end()) list.erase(found);
      if (list.empty()) cells_.erase(it);
    }
  p.cells = CellRange{};
  --gridCount_;
}

}  // namespace engine
