/*
 * Lookups go through find rather than operator[], so reading an unset name returns a default and
 * adds no entry that would upset isEmpty or the Has checks. A stored zero reads the same as an
 * unset name; only the Has checks tell them apart.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

void MaterialPropertyBlock::Clear() {
  floats_.clear();
  colors_.clear();
  vectors_.clear();
  textures_.clear();
}

float MaterialPropertyBlock::GetFloat(const std::string& id) const {
  auto it = floats_.find(id);
  return it != floats_.end() ? it->second : 0.0f;
}

Color MaterialPropertyBlock::GetColor(const std::string& id) const {
  auto it = colors_.find(id);
  return it != colors_.end() ? it->second : Color();
}

Vector4 MaterialPropertyBlock::GetVector(const std::string& id) const {
  auto it = vectors_.find(id);
  return it != vectors_.end() ? it->second : Vector4();
}

std::string MaterialPropertyBlock::GetTexture(const std::string& id) const {
  auto it = textures_.find(id);
  return it != textures_.end() ? it->second : std::string();
}

}  // namespace engine
