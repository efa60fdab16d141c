#pragma once
// Empty lists kept for their room, handed between owners whose need comes and goes (a
// trigger's partners: many while a shot crosses a crowd, none after). A list that needs
// more room swaps for a spare that has it; a list left empty gives its room back. Room then
// follows what is in use at once, not each owner's record, and once enough lists circulate
// nothing is allocated.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class SpareLists {
 public:
  // Gives list room for at least `need` elements; its elements are not kept.
  void Fit(std::vector<T>& list, std::size_t need) {
    if (list.capacity() >= need) return;
    list.clear();
    for (std::size_t k = ClassAtLeast(need); k < kClasses; ++k) {
      if (classes_[k].empty()) continue;
      std::vector<T> roomy = std::move(classes_[k].back());
      classes_[k].pop_back();
      std::swap(list, roomy);
      Give(std::move(roomy));
      return;
    }
    // None fits: a new one, grown by doubling as a push would, to a power of two so that it
    // serves every need of its class later; the old room is kept.
    ++made_;
    std::vector<T> fresh;
    fresh.reserve(std::bit_ceil(std::max({need, 2 * list.capacity(), std::size_t{4}})));
    std::swap(list, fresh);
    Give(std::move(fresh));
  }

  // Room for at least `need` elements with the elements kept (a list about to overflow).
  void Grow(std::vector<T>& list, std::size_t need) {
    if (list.capacity() >= need) return;
    std::vector<T> roomy;
    Fit(roomy, need);
    roomy.assign(list.begin(), list.end());
    std::swap(list, roomy);
    Give(std::move(roomy));
  }

  // A list whose room is no longer wanted where it was.
  void Give(std::vector<T>&& list) {
    if (list.capacity() == 0) return;
    list.clear();
    classes_[ClassOf(list.capacity())].push_back(std::move(list));
  }

  // An emptied list: room beyond a few elements goes back; the list takes a spare again
  // with its next Fit.
  void Return(std::vector<T>& list) {
    list.clear();
    if (list.capacity() <= kSmall) return;
    Give(std::move(list));
    list = std::vector<T>();
  }

  // Rooms made because no spare fitted, over the whole life.
  std::size_t made() const { return made_; }

 private:
  // Room this small stays with its owner: trading it would only churn.
  static constexpr std::size_t kSmall = 4;
  static constexpr std::size_t kClasses = 48;
  // The class of a room holds capacities from 2^k up to below 2^(k+1).
  static std::size_t ClassOf(std::size_t capacity) { return std::bit_width(capacity) - 1; }
  // The lowest class whose every room holds `need`.
  static std::size_t ClassAtLeast(std::size_t need) { return std::bit_width(need - 1); }

  std::vector<std::vector<T>> classes_[kClasses];
  std::size_t made_ = 0;
};

}  // namespace engine
