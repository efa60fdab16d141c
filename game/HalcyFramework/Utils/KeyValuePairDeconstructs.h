#pragma once
// Tuple-style unpacking of a key-value pair.
#include <utility>

struct KeyValuePairDeconstructs {
  template <class K, class V>
  static void Deconstruct(const std::pair<K, V>& pair, K& key, V& value) {
    key = pair.first;
    value = pair.second;
  }
};
