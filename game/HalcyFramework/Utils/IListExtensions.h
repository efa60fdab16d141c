#pragma once
// List operations the popup stack and the toolbox use: random picks, reorderings and
// moves to the front or back. Random picks of an empty list give nothing instead of
// reading past the end.
#include <algorithm>
#include <utility>
#include <vector>

#include "game/HalcyFramework/Utils/RandomPick.h"

struct IListExtensions {
  // For n down to 2: exchange element n - 1 with a random one in [0, n).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1; --n) {
      size_t k = RandomPick::Index(n);
      std::swap(list[k], list[n - 1]);
    }
  }

  // Null for an empty list.
  template <class T>
  static T* GetRandomValue(std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[RandomPick::Index(list.size())];
  }
  template <class T>
  static const T* GetRandomValue(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[RandomPick::Index(list.size())];
  }
  // Also gives the picked index (-1 for an empty list).
  template <class T>
  static T* GetRandomValue(std::vector<T>& list, int& index) {
    index = -1;
    if (list.empty()) return nullptr;
    index = static_cast<int>(RandomPick::Index(list.size()));
    return &list[static_cast<size_t>(index)];
  }

  template <class T>
  static std::vector<T> GetRandomValues(const std::vector<T>& list, int count) {
    return RandomPick::TakeInRandomOrder(list, count);
  }

  template <class T>
  static void Swap(std::vector<T>& list, int indexA, int indexB) {
    T a = list[static_cast<size_t>(indexA)];
    list[static_cast<size_t>(indexA)] = list[static_cast<size_t>(indexB)];
    list[static_cast<size_t>(indexB)] = a;
  }

  template <class T>
  static std::vector<T> CopyAllTo(const std::vector<T>& list) {
    return list;
  }

  // Moves the element to the front or back; an absent element changes nothing. The index
  // forms are named apart ("At"), so on a list of ints a value is never read as an index.
  template <class T>
  static void SetToFirst(std::vector<T>& list, const T& element) {
    auto it = std::find(list.begin(), list.end(), element);
    if (it != list.end()) SetToFirstAt(list, static_cast<int>(it - list.begin()));
  }
  template <class T>
  static void SetToLast(std::vector<T>& list, const T& element) {
    auto it = std::find(list.begin(), list.end(), element);
    if (it != list.end()) SetToLastAt(list, static_cast<int>(it - list.begin()));
  }

  // The element at `index` to the front or back; an index outside the list changes nothing.
  template <class T>
  static void SetToFirstAt(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    T value = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    list.insert(list.begin(), std::move(value));
  }
  template <class T>
  static void SetToLastAt(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    T value = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    list.push_back(std::move(value));
  }
};
