#pragma once
// The broad phase of one object layer: the world boxes of its shapes, answering "which
// boxes overlap this one". Small shapes (the stage's enemies, shots and pickups) sit in
// a uniform grid, whose cells a query reaches in a few lookups and which a move
// updates in place; shapes spanning many cells go to a b2DynamicTree. A query visits
// each overlapping box once.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/SpareLists.h"

namespace engine {

class LayerBroadphase2D {
 public:
  // About three enemy bodies wide: a shot's search reads few boxes, and a body crosses
  // into another cell seldom enough that moves stay cheap.
  static constexpr float kCellSize = 2.0f;
  // A shape over more cells than this goes to the tree.
  static constexpr int kMaxGridCells = 16;
  // Layers with this few grid boxes are scanned instead of looked up.
  static constexpr std::size_t kScanBelow = 8;
  // The boxes a new cell has room for before its list grows.
  static constexpr std::size_t kCellRoom = 16;

  // Returns the proxy id; data comes back to query callbacks.
  int Add(const b2AABB& box, std::uint32_t data);
  void Move(int id, const b2AABB& box);
  void Remove(int id);
  std::size_t size() const { return live_; }
  // fn(data) for every box.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (std::size_t i = 0; i < proxies_.size(); ++i)
      if (places_[i].live) fn(proxies_[i].data);
  }

  // fn(data) for every box overlapping (or touching) box.
  template <class Fn>
  void Query(const b2AABB& box, Fn&& fn);

 private:
  struct CellRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    int Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool operator==(const CellRange&) const = default;
  };
  // What a query reads of a box, apart from where it is placed (which only moves read), so
  // a search through a crowded cell reads a few boxes to a cache line.
  struct Proxy {
    b2AABB box;
    std::uint32_t data = 0;
    std::uint32_t stamp = 0;
  };
  struct Place {
    CellRange cells;
    int treeId = -1;  // in the tree instead of the grid
    bool live = false;
  };

  static CellRange RangeOf(const b2AABB& box);
  // b2TestOverlap of two boxes without its branches (a search tests every box of the cells it
  // reaches). The same answer for every input, NaN and infinities included: a - b > 0 exactly
  // when a > b.
  static bool Touch(const b2AABB& a, const b2AABB& b) {
    return !(b.lowerBound.x > a.upperBound.x) & !(b.lowerBound.y > a.upperBound.y) &
           !(a.lowerBound.x > b.upperBound.x) & !(a.lowerBound.y > b.upperBound.y);
  }
  static std::uint64_t Key(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
  }
  void Insert(int id);
  void Unplace(int id);
  // Puts the box into one cell's list, or takes it out.
  void Join(std::uint64_t key, int id);
  void Leave(std::uint64_t key, int id);
  // The id list of a cell, or null when the cell holds nothing.
  std::vector<int>* Find(std::uint64_t key);
  std::vector<int>& Cell(std::uint64_t key);
  void Regrow();

  std::vector<Proxy> proxies_;
  std::vector<Place> places_;  // beside proxies_
  std::vector<int> free_;
  // Cells by key in an open-addressed table (linear probing, power-of-two size); a
  // slot's list index stays with its key, and lists left empty are dropped when the
  // table regrows, so memory follows the occupied cells.
  struct CellSlot {
    std::uint64_t key = 0;
    int list = -1;  // -1: free
  };
  std::vector<CellSlot> table_;
  std::vector<std::vector<int>> lists_;
  std::size_t used_ = 0;
  // Room for the cells' lists: a list dropped at a regrow gives its room to the next new
  // or crowded cell, so crowds moving over the grid allocate nothing once settled.
  SpareLists<int> cellRoom_;
  // The regrow's working buffers.
  std::vector<CellSlot> spareTable_;
  std::vector<std::vector<int>> spareLists_;
  b2DynamicTree tree_;
  std::vector<int> treeOwner_;  // proxy id by tree node id
  std::size_t live_ = 0;
  std::size_t gridCount_ = 0;
  std::size_t treeCount_ = 0;
  std::uint32_t stamp_ = 0;
};

inline LayerBroadphase2D::CellRange LayerBroadphase2D::RangeOf(const b2AABB& box) {
  // Clamped so far-off or huge boxes can't overflow the cell indices; a NaN (a broken
  // transform) lands in cell 0 rather than making an undefined index. Rounds down by
  // hand: this runs for every shape in every step, and nearly every box is well inside.
  constexpr float kLimit = 1.0e8f;
  constexpr float kInverse = 1.0f / kCellSize;
  auto floor = [](float f) {
    const int i = static_cast<int>(f);
    return i - static_cast<int>(f < static_cast<float>(i));
  };
  const float lx = box.lowerBound.x, ly = box.lowerBound.y, ux = box.upperBound.x, uy = box.upperBound.y;
  // False for a NaN as for anything out of range.
  if ((lx > -kLimit) & (ly > -kLimit) & (ux < kLimit) & (uy < kLimit))
    return {floor(lx * kInverse), floor(ly * kInverse), floor(ux * kInverse), floor(uy * kInverse)};
  auto cell = [&](float v) {
    return floor(v == v ? std::min(std::max(v, -kLimit), kLimit) * kInverse : 0.0f);
  };
  return {cell(lx), cell(ly), cell(ux), cell(uy)};
}

inline std::vector<int>* LayerBroadphase2D::Find(std::uint64_t key) {
  if (table_.empty()) return nullptr;
  const std::size_t mask = table_.size() - 1;
  for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> 40 & mask;; i = (i + 1) & mask) {
    const CellSlot& slot = table_[i];
    if (slot.list < 0) return nullptr;
    if (slot.key == key)
      return lists_[static_cast<std::size_t>(slot.list)].empty()
                 ? nullptr
                 : &lists_[static_cast<std::size_t>(slot.list)];
  }
}

template <class Fn>
void LayerBroadphase2D::Query(const b2AABB& box, Fn&& fn) {
  if (live_ == 0) return;
  ++stamp_;
  if (gridCount_ > 0) {
    // A sparse layer (the player's body) is cheaper to scan than to look up.
    const CellRange r = gridCount_ <= kScanBelow ? CellRange{0, 0, 4096, 4096} : RangeOf(box);
    const auto visit = [&](int id) {
      Proxy& p = proxies_[static_cast<std::size_t>(id)];
      if (p.stamp == stamp_) return;
      p.stamp = stamp_;
      if (Touch(p.box, box)) fn(p.data);
    };
    if (r.Count() == 1) {
      // One cell holds each box once: nothing to tell apart (most of a shot's searches).
      if (const std::vector<int>* list = Find(Key(r.x0, r.y0)))
        for (int id : *list) {
          const Proxy& p = proxies_[static_cast<std::size_t>(id)];
          if (Touch(p.box, box)) fn(p.data);
        }
    } else if (static_cast<std::size_t>(r.Count()) > gridCount_ || r.Count() > 4096) {
      // A query wider than the grid is populated: every grid box once.
      for (std::size_t i = 0; i < proxies_.size(); ++i)
        if (places_[i].live && places_[i].treeId < 0) visit(static_cast<int>(i));
    } else {
      for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
          const std::vector<int>* list = Find(Key(x, y));
          if (!list) continue;
          for (int id : *list) visit(id);
        }
    }
  }
  if (treeCount_ > 0) {
    struct TreeVisit {
      LayerBroadphase2D* self;
      Fn* fn;
      const b2AABB* box;
      bool QueryCallback(int32 treeId) {
        const int id = self->treeOwner_[static_cast<std::size_t>(treeId)];
        const Proxy& p = self->proxies_[static_cast<std::size_t>(id)];
        // The tree keeps widened boxes: test the shape's own.
        if (b2TestOverlap(p.box, *box)) (*fn)(p.data);
        return true;
      }
    } visitor{this, &fn, &box};
    tree_.Query(&visitor, box);
  }
}

}  // namespace engine
