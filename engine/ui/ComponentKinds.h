#pragma once
// What UI role a component's type plays, looked up once per concrete type: the per-frame
// walks over large trees ask this instead of a dynamic_cast per component and role,
// which is what their time went into.
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui_kinds {

enum : unsigned {
  kGraphic = 1u << 0,
  kCanvasGroup = 1u << 1,
  kCanvas = 1u << 2,
  kRaycaster = 1u << 3,
  kRaycastFilter = 1u << 4,
  kRectTransform = 1u << 5,
  kLayoutElement = 1u << 6,
  kLayoutController = 1u << 7,
  kUIBehaviour = 1u << 8,
  kBehaviour = 1u << 9,
  kRectMask = 1u << 10,
};

// Computes the bits for a component of a type not seen before.
unsigned Classify(const Component& c);

inline unsigned KindOf(const Component& c) {
  // Keyed by the type's type_info address; a second address for the same type only
  // costs a second entry.
  static std::vector<std::pair<const std::type_info*, unsigned>> cache;
  const std::type_info* key = &typeid(c);
  for (std::size_t i = 0; i < cache.size(); ++i) {
    if (cache[i].first != key) continue;
    // The busy types drift to the front, so the common lookups end in a step or two.
    if (i > 0) std::swap(cache[i], cache[i - 1]);
    return cache[i > 0 ? i - 1 : 0].second;
  }
  const unsigned bits = Classify(c);
  cache.emplace_back(key, bits);
  return bits;
}

}  // namespace engine::ui_kinds
