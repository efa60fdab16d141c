#pragma once
// Random picks, value swaps and a JSON dump for dictionaries (any map with begin/end,
// find and pairs as elements).
#include <nlohmann/json.hpp>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/HalcyFramework/Utils/RandomPick.h"

struct IDictionaryExtensions {
  // Null for an empty dictionary.
  template <class Map>
  static const typename Map::key_type* GetRandomKey(const Map& map) {
    if (map.empty()) return nullptr;
    return &At(map, RandomPick::Index(map.size()))->first;
  }
  template <class Map>
  static auto GetRandomValue(Map& map) -> decltype(&map.begin()->second) {
    if (map.empty()) return nullptr;
    return &At(map, RandomPick::Index(map.size()))->second;
  }

  template <class Map>
  static std::vector<typename Map::key_type> GetRandomKeys(const Map& map, int count) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return RandomPick::TakeInRandomOrder(std::move(keys), count);
  }
  template <class Map>
  static std::vector<typename Map::mapped_type> GetRandomValues(const Map& map, int count) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& [k, v] : map) values.push_back(v);
    return RandomPick::TakeInRandomOrder(std::move(values), count);
  }

  // Exchanges the values of two keys; a key that is absent changes nothing.
  template <class Map>
  static void Swap(Map& map, const typename Map::key_type& keyA, const typename Map::key_type& keyB) {
    auto a = map.find(keyA);
    auto b = map.find(keyB);
    if (a == map.end() || b == map.end()) return;
    std::swap(a->second, b->second);
  }

  // The dictionary as a JSON object (keys as text), in its enumeration order.
  template <class Map>
  static std::string Print(const Map& map) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [k, v] : map) out[KeyText(k)] = v;
    return out.dump();
  }

 private:
  template <class Map>
  static auto At(Map& map, size_t index) {
    auto it = map.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(index));
    return it;
  }
  template <class K>
  static std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<K, std::string>) {
      return std::string(key);
    } else {
      return nlohmann::json(key).dump();
    }
  }
};
