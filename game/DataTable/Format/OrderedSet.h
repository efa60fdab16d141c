#pragma once
// A set that iterates in the order its elements were first added, so its encoding (an
// array of the elements) is the same on every run. Elements need std::hash: integers and
// enums by value, record references (std::shared_ptr) by identity, as the stored sets of
// rows compare.
#include <cstddef>
#include <unordered_set>
#include <vector>

template <typename T>
class OrderedSet {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  std::size_t size() const noexcept { return elements_.size(); }
  bool empty() const noexcept { return elements_.empty(); }
  const_iterator begin() const noexcept { return elements_.begin(); }
  const_iterator end() const noexcept { return elements_.end(); }
  bool contains(const T& value) const { return index_.contains(value); }

  // False (and nothing added) when the element is already present.
  bool insert(const T& value) {
    if (!index_.insert(value).second) return false;
    elements_.push_back(value);
    return true;
  }
  std::size_t erase(const T& value) {
    if (index_.erase(value) == 0) return 0;
    std::erase(elements_, value);
    return 1;
  }
  void clear() noexcept {
    elements_.clear();
    index_.clear();
  }

  friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a.elements_ == b.elements_; }

 private:
  std::vector<T> elements_;
  std::unordered_set<T> index_;
};
