#pragma once
// Counts the transforms replaced in place: GameObject::AddRectTransform swaps an object's
// Transform for a RectTransform and frees the old one at once. A system that keeps transform
// pointers beside its components (the physics step) takes them again when the count moved.
// Main thread only, like the objects.
#include <cstdint>

namespace engine::detail {
inline std::uint64_t transformReplacements = 0;
}  // namespace engine::detail
