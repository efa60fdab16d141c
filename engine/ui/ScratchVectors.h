#pragma once
// Working lists for the passes that run every frame (the canvas pass, the layout pass, the
// registry snapshots). Each call borrows a vector that keeps its capacity from call to call,
// so a warm pass allocates nothing. A call made from inside another (a hook that runs the
// pass again) borrows the next vector, never its caller's, so the outer walk goes on over
// the list it built. Main thread only, like the UI itself.
//
//   static ScratchVectors<GameObject*> scratch;
//   auto objects = scratch.Borrow();   // empty; given back (and emptied) at scope end
//   objects->push_back(&g);
#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

template <class T>
class ScratchVectors {
 public:
  // One borrowed vector; iterable, so it can stand as a range-for's range directly.
  class Borrowed {
   public:
    Borrowed(Borrowed&& other) noexcept : owner_(other.owner_), items_(other.items_) { other.owner_ = nullptr; }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    Borrowed& operator=(Borrowed&&) = delete;
    ~Borrowed() {
      if (owner_) owner_->GiveBack();
    }

    std::vector<T>& operator*() const { return *items_; }
    std::vector<T>* operator->() const { return items_; }
    auto begin() const { return items_->begin(); }
    auto end() const { return items_->end(); }
    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }

   private:
    friend class ScratchVectors;
    Borrowed(ScratchVectors& owner, std::vector<T>& items) : owner_(&owner), items_(&items) {}
    ScratchVectors* owner_;
    std::vector<T>* items_;
  };

  Borrowed Borrow() {
    // A deque keeps the outer levels' vectors where they are when a deeper level is added.
    if (depth_ == levels_.size()) levels_.emplace_back();
    std::vector<T>& items = levels_[depth_++];
    items.clear();
    return Borrowed(*this, items);
  }

  // How many borrows are open now (nesting depth).
  std::size_t depth() const { return depth_; }

 private:
  void GiveBack() { levels_[--depth_].clear(); }

  std::deque<std::vector<T>> levels_;
  std::size_t depth_ = 0;
};

}  // namespace engine
