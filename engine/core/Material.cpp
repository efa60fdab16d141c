/*
 * Reads use find rather than operator[], so asking for an unset id gives the default without
 * adding an entry that the Has queries would then report.
 */
#include "engine/core/Material.h"

namespace engine {

float Material::GetFloat(const std::string& id) const {
  auto it = floats_.find(id);
  return it != floats_.end() ? it->second : 0.0f;
}

Color Material::GetColor(const std::string& id) const {
  auto it = colors_.find(id);
  return it != colors_.end() ? it->second : Color();
}

Vector4 Material::GetVector(const std::string& id) const {
  auto it = vectors_.find(id);
  return it != vectors_.end() ? it->second : Vector4();
}

std::string Material::GetTexture(const std::string& id) const {
  auto it = textures_.find(id);
  return it != textures_.end() ? it->second : std::string();
}

// The copy constructor brings the stamp along too, so Touch gives the copy its own; otherwise a
// draw could not tell the two apart by stamp.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name_ = name_ + " (Instance)";
  copy->Touch();
  return copy;
}

}  // namespace engine
