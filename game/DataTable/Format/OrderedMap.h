#pragma once
// A dictionary that iterates in the order its keys were first added.
//
// Tables, every group inside a grouped table, the derived lookups and the save records'
// dictionaries are all consumed in insertion order (file order, first-added order), and
// their encoding writes map entries in that order, so none of them may use a sorted or
// hashed container's order. Lookups are O(1) through a hash index beside the entry list.
//
// Keys must not be changed through an iterator. Erase keeps the order of the remaining
// entries (it is O(n); nothing erases on a hot path).
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename K, typename V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using size_type = std::size_t;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& entry : entries) insert(entry);
  }

  size_type size() const noexcept { return entries_.size(); }
  bool empty() const noexcept { return entries_.empty(); }
  void reserve(size_type n) {
    entries_.reserve(n);
    index_.reserve(n);
  }
  void clear() noexcept {
    entries_.clear();
    index_.clear();
  }

  iterator begin() noexcept { return entries_.begin(); }
  iterator end() noexcept { return entries_.end(); }
  const_iterator begin() const noexcept { return entries_.begin(); }
  const_iterator end() const noexcept { return entries_.end(); }
  const_iterator cbegin() const noexcept { return entries_.cbegin(); }
  const_iterator cend() const noexcept { return entries_.cend(); }

  // First and last entries in insertion order; the map must not be empty.
  value_type& front() { return entries_.front(); }
  const value_type& front() const { return entries_.front(); }
  value_type& back() { return entries_.back(); }
  const value_type& back() const { return entries_.back(); }

  bool contains(const K& key) const { return index_.find(key) != index_.end(); }
  size_type count(const K& key) const { return contains(key) ? 1 : 0; }

  iterator find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }

  // Pointer to the value, or nullptr when the key is absent.
  V* TryGet(const K& key) {
    auto it = find(key);
    return it == end() ? nullptr : &it->second;
  }
  const V* TryGet(const K& key) const {
    auto it = find(key);
    return it == end() ? nullptr : &it->second;
  }

  // Throws std::out_of_range naming the key when it is absent: a missing row fails loudly.
  V& at(const K& key) {
    auto it = find(key);
    if (it == end()) throw std::out_of_range(MissingKeyText(key));
    return it->second;
  }
  const V& at(const K& key) const {
    auto it = find(key);
    if (it == end()) throw std::out_of_range(MissingKeyText(key));
    return it->second;
  }

  // Inserts a default value at the end when the key is absent.
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  // Adds the entry at the end unless the key is present; the bool says whether it was added.
  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    auto it = index_.find(key);
    if (it != index_.end()) return {entries_.begin() + static_cast<std::ptrdiff_t>(it->second), false};
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    return {entries_.end() - 1, true};
  }
  std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
  std::pair<iterator, bool> insert(value_type&& entry) {
    return try_emplace(entry.first, std::move(entry.second));
  }
  template <typename M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    auto [it, added] = try_emplace(key, std::forward<M>(value));
    if (!added) it->second = std::forward<M>(value);
    return {it, added};
  }

  // Adds a new key; a key already present throws std::invalid_argument (a duplicate-key error).
  template <typename M>
  V& Add(const K& key, M&& value) {
    auto [it, added] = try_emplace(key, std::forward<M>(value));
    if (!added) throw std::invalid_argument(DuplicateKeyText(key));
    return it->second;
  }

  // Removes the key, keeping the order of the others; returns the number removed.
  size_type erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    const size_type position = it->second;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    index_.erase(it);
    for (auto& [k, slot] : index_) {
      if (slot > position) --slot;
    }
    return 1;
  }

  // Same entries in the same order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  static std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
      return std::to_string(static_cast<long long>(key));
    } else if constexpr (std::is_arithmetic_v<K>) {
      return std::to_string(key);
    } else {
      return "?";
    }
  }
  static std::string MissingKeyText(const K& key) {
    return "The given key '" + KeyText(key) + "' was not present in the dictionary.";
  }
  static std::string DuplicateKeyText(const K& key) {
    return "An item with the same key has already been added. Key: " + KeyText(key);
  }

  std::vector<value_type> entries_;
  std::unordered_map<K, size_type> index_;
};
