#pragma once
// Base of every component that draws into a camera's view (sprites, lines, world text,
// particles). The camera pass gathers the enabled renderers on active objects whose
// layer it sees and whose bounds meet its view, orders them by sorting layer, then
// sorting order, then creation order, and asks each to Submit its geometry.
//
// Material parameters are read through the Material* helpers: the property block first,
// then the material (shared, or the private copy made by material()).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Transform;
// The 2D part of a transform's local-to-world matrix.
Affine2D WorldAffine(const Transform& transform);

class Renderer : public Behaviour {
 public:
  ~Renderer() override;

  int sortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id) { sortingLayerID_ = id; }
  std::string sortingLayerName() const;
  // Unknown names select "Default".
  void SetSortingLayerName(const std::string& name);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The material as assigned (shared with other renderers).
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // A private copy of the shared material, made on first call (an empty one when there
  // is none); later changes to it touch only this renderer.
  Material* material();

  void SetPropertyBlock(const MaterialPropertyBlock& block) {
    propertyBlock_ = block;
    materialStamp_ = Material::NextStamp();
  }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
  bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }

  float MaterialFloat(const std::string& id, float fallback = 0.0f) const;
  Color MaterialColor(const std::string& id, Color fallback = Color::white) const;
  Vector4 MaterialVector(const std::string& id, Vector4 fallback = Vector4()) const;
  // The texture's sprite address; "" when neither the block nor the material holds one.
  std::string MaterialTexture(const std::string& id) const;
  bool MaterialHas(const std::string& id) const;
  // The value when the block or the material sets it.
  std::optional<float> FindMaterialFloat(const std::string& id) const;
  std::optional<Color> FindMaterialColor(const std::string& id) const;
  // Renewed whenever a value the Material* helpers read may have changed (the block, the
  // material assigned or one of its values), so a renderer can keep what it resolved.
  std::uint64_t MaterialStamp() const {
    return sharedMaterial_ && sharedMaterial_->stamp() > materialStamp_ ? sharedMaterial_->stamp()
                                                                         : materialStamp_;
  }

  // The world-space box the geometry covers (culling).
  virtual Bounds bounds() const = 0;
  // Adds this renderer's geometry. Positions are world units (the list maps them).
  virtual void Submit(DrawList& list, const RenderContext& context) = 0;

  // Drawn by the camera passes: enabled, on an active object.
  bool isVisibleToCameras() const { return isActiveAndEnabled(); }
  // Order of creation among renderers; ties in sorting break by it.
  std::uint64_t creationIndex() const { return creationIndex_; }

  // Every live renderer, in creation order. For immediate use only.
  static const std::vector<Renderer*>& All();

 protected:
  Renderer();
  // WorldAffine(transform()), built again only after the transform or an ancestor changed:
  // most sprites stand still or move only some frames.
  const Affine2D& CachedWorldAffine() const;

 private:
  int sortingLayerID_ = 0;
  int sortingOrder_ = 0;
  std::shared_ptr<Material> sharedMaterial_;
  bool materialIsPrivate_ = false;
  MaterialPropertyBlock propertyBlock_;
  std::uint64_t creationIndex_ = 0;
  std::uint64_t materialStamp_ = Material::NextStamp();
  mutable Affine2D worldAffine_;
  mutable std::uint64_t worldStamp_ = 0;
};

}  // namespace engine
