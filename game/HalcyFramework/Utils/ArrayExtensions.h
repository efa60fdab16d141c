/*
 * Random picks and copies over a span: Shuffle and Swap change the caller's elements in place,
 * GetRandomValue points into them, and the vector results are independent copies.
 */
#pragma once
// Fixed-size array forms of the list operations (std::array and spans of any array).
#include <span>
#include <utility>
#include <vector>

#include "game/HalcyFramework/Utils/RandomPick.h"

struct ArrayExtensions {
  template <class T>
  static void Shuffle(std::span<T> array) {
    // Fisher-Yates from the back: each pass fills slot n - 1 from the n open ones, and later
    // passes leave it alone.
    for (size_t n = array.size(); n > 1; --n) {
      size_t k = RandomPick::Index(n);
      std::swap(array[k], array[n - 1]);
    }
  }

  // Null for an empty array.
  template <class T>
  static T* GetRandomValue(std::span<T> array) {
    if (array.empty()) return nullptr;
    return &array[RandomPick::Index(array.size())];
  }

  template <class T>
  static std::vector<std::remove_const_t<T>> GetRandomValues(std::span<T> array, int count) {
    return RandomPick::TakeInRandomOrder(std::vector<std::remove_const_t<T>>(array.begin(), array.end()),
                                         count);
  }

  template <class T>
  static void Swap(std::span<T> array, int indexA, int indexB) {
    // Both indices must lie inside the span; equal ones change nothing.
    T a = array[static_cast<size_t>(indexA)];
    array[static_cast<size_t>(indexA)] = array[static_cast<size_t>(indexB)];
    array[static_cast<size_t>(indexB)] = a;
  }

  template <class T>
  static std::vector<std::remove_const_t<T>> CopyAllTo(std::span<T> array) {
    return std::vector<std::remove_const_t<T>>(array.begin(), array.end());
  }
};
