/*
 * Translates between layer names and indices by linear search of one fixed table, and folds names
 * into a bit mask.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

struct NamedLayer {
  int index;
  std::string_view name;
};

// An index doubles as the layer's bit position, so renumbering an entry changes every mask built
// from its name.
constexpr std::array<NamedLayer, 7> kLayers{{
    {0, "Default"},
    {8, "EnemyAttack"},
    {9, "PlayerAttack"},
    {10, "EnemyBody"},
    {11, "PlayerBody"},
    {12, "Repeater"},
    {13, "DropItem"},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const NamedLayer& l : kLayers)
    if (l.name == name) return l.index;
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  for (const NamedLayer& l : kLayers)
    if (l.index == layer) return l.name;
  return {};
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  // EnemyBody and PlayerBody set bits 10 and 11, giving 0xC00.
  for (std::string_view n : names) mask |= Bit(NameToLayer(n));
  return mask;
}

}  // namespace engine
