/*
 * Registers each living renderer in one list kept in creation order, caches its 2D world
 * transform, and answers material lookups. A lookup tries the renderer's own property block first
 * and the shared material second, so block values override. Changing or cloning the material takes
 * a fresh materialStamp_ from Material::NextStamp.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
// A function-local static exists from its first use, so a renderer constructed during static
// initialisation finds the list ready.
std::vector<Renderer*>& Live() {
  static std::vector<Renderer*> live;
  return live;
}
std::uint64_t g_nextCreation = 1;
}  // namespace

Renderer::Renderer() : creationIndex_(g_nextCreation++) { Live().push_back(this); }

// creationIndex_ rises along the list, so a binary search finds this entry; erasing keeps the
// order DrawCamera relies on for ties.
Renderer::~Renderer() {
  auto& live = Live();
  // Creation order is kept, so the list stays sorted by creationIndex.
  auto it =
      std::lower_bound(live.begin(), live.end(), creationIndex_,
                       [](const Renderer* r, std::uint64_t index) { return r->creationIndex_ < index; });
  if (it != live.end() && *it == this) live.erase(it);
}

const std::vector<Renderer*>& Renderer::All() { return Live(); }

// Recomputed only when the transform's worldStamp differs from the one stored with the cached
// value.
const Affine2D& Renderer::CachedWorldAffine() const {
  const std::uint64_t stamp = transform().worldStamp();
  if (stamp != worldStamp_) {
    worldAffine_ = WorldAffine(transform());
    worldStamp_ = stamp;
  }
  return worldAffine_;
}

// The images of the x axis, the y axis and the origin are the affine's columns; z is dropped. An
// unrotated object at (3, 4) scaled by 2 gives {2, 0, 0, 2, 3, 4}.
Affine2D WorldAffine(const Transform& transform) {
  const Matrix4x4 m = transform.localToWorldMatrix();
  const Vector3 o = m.MultiplyPoint3x4(Vector3(0, 0, 0));
  const Vector3 ax = m.MultiplyVector(Vector3(1, 0, 0));
  const Vector3 ay = m.MultiplyVector(Vector3(0, 1, 0));
  return {ax.x, ax.y, ay.x, ay.y, o.x, o.y};
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Renderer::SetSortingLayerName(const std::string& name) {
  sortingLayerID_ = SortingLayer::NameToID(name);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterial_ = std::move(material);
  // Cleared so the next material() call clones the new material rather than handing out the shared
  // one.
  materialIsPrivate_ = false;
  materialStamp_ = Material::NextStamp();
}

// The first call puts a clone in place of the shared material, for this renderer alone; later
// calls return that same object until SetSharedMaterial replaces it.
Material* Renderer::material() {
  if (!materialIsPrivate_) {
    sharedMaterial_ =
        sharedMaterial_ ? sharedMaterial_->Clone() : std::make_shared<Material>("Default (Instance)");
    materialIsPrivate_ = true;
    materialStamp_ = Material::NextStamp();
  }
  return sharedMaterial_.get();
}

std::optional<float> Renderer::FindMaterialFloat(const std::string& id) const {
  if (propertyBlock_.HasFloat(id)) return propertyBlock_.GetFloat(id);
  if (sharedMaterial_ && sharedMaterial_->HasFloat(id)) return sharedMaterial_->GetFloat(id);
  return std::nullopt;
}

std::optional<Color> Renderer::FindMaterialColor(const std::string& id) const {
  if (propertyBlock_.HasColor(id)) return propertyBlock_.GetColor(id);
  if (sharedMaterial_ && sharedMaterial_->HasColor(id)) return sharedMaterial_->GetColor(id);
  return std::nullopt;
}

float Renderer::MaterialFloat(const std::string& id, float fallback) const {
  return FindMaterialFloat(id).value_or(fallback);
}

Color Renderer::MaterialColor(const std::string& id, Color fallback) const {
  return FindMaterialColor(id).value_or(fallback);
}

Vector4 Renderer::MaterialVector(const std::string& id, Vector4 fallback) const {
  if (propertyBlock_.HasVector(id)) return propertyBlock_.GetVector(id);
  if (sharedMaterial_ && sharedMaterial_->HasVector(id)) return sharedMaterial_->GetVector(id);
  return fallback;
}

std::string Renderer::MaterialTexture(const std::string& id) const {
  if (propertyBlock_.HasTexture(id)) return propertyBlock_.GetTexture(id);
  if (sharedMaterial_ && sharedMaterial_->HasTexture(id)) return sharedMaterial_->GetTexture(id);
  return {};
}

// A name may be set under one type and not another, so all four are tried in both places.
bool Renderer::MaterialHas(const std::string& id) const {
  if (propertyBlock_.HasFloat(id) || propertyBlock_.HasColor(id) || propertyBlock_.HasVector(id) ||
      propertyBlock_.HasTexture(id))
    return true;
  return sharedMaterial_ && (sharedMaterial_->HasFloat(id) || sharedMaterial_->HasColor(id) ||
                             sharedMaterial_->HasVector(id) || sharedMaterial_->HasTexture(id));
}

}  // namespace engine
