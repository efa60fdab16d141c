#pragma once
// The project's named object layers (an object's layer is GameObject::layer()) and the
// 32-bit masks made from them. An unknown name has index -1 and adds no bit, so a mask
// built from it matches nothing.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kDefault = 0;
  static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

  // -1 when no layer has the name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string_view LayerToName(int layer);
  // The bit of a layer; 0 outside 0..31.
  static std::uint32_t Bit(int layer) {
    return layer >= 0 && layer < kLayerCount ? (1u << static_cast<unsigned>(layer)) : 0u;
  }
  static bool Contains(std::uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
  // Union of the named layers; unknown names add nothing.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
