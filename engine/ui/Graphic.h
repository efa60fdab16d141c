#pragma once
// Base of every drawn UI element: its tint, whether it takes pointer hits, and how far
// its hit area reaches past its rectangle. version() counts visible changes; the
// renderer rebuilds an element's geometry only when it moved on. Setters compare before
// writing, so writing the current value changes nothing.
//
// An element is placed by the RectTransform of its object (GameObject::CreateUI); on a
// plain object rectTransform() is null.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/TextureHandle.h"

namespace engine {

class RectTransform;
class VertexHelper;

class Graphic : public Behaviour {
 public:
  // Multiplies the element's own colours (a sprite's pixels, a text's glyphs).
  Color color() const { return color_; }
  void SetColor(Color value);

  // The material whose parameters effects drive; null draws with the default. A
  // component that animates it gives the element a Clone of its own.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> value) {
    if (material_ == value) return;
    material_ = std::move(value);
    MarkChanged();
  }

  // Whether pointer raycasts can hit the element. Not a visible change.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // Hit-area insets from the rectangle's edges: x left, y bottom, z right, w top.
  // Positive shrinks the area, negative widens it. Not a visible change.
  Vector4 raycastPadding() const { return raycastPadding_; }
  void SetRaycastPadding(Vector4 value) { raycastPadding_ = value; }

  // A second colour multiplied in when drawing, owned by selectable transitions (hover,
  // press, disabled tints), so code that sets color() keeps its own base colour.
  Color tint() const { return tint_; }
  void SetTint(Color value);

  // Bumped by every change that alters what is drawn.
  std::uint64_t version() const { return version_; }

  RectTransform* rectTransform() const;

  // Fills the element's mesh in its local rectangle space (engine/ui/rendering/VertexHelper.h).
  // Custom graphics override it; the default is the rectangle in the element's colour.
  // Images, raw images and texts are meshed by the canvas drawer itself.
  virtual void OnPopulateMesh(VertexHelper& vh);
  // The texture the mesh samples; none draws vertex colours only.
  virtual TextureHandle mainTexture() const { return {}; }
  // Asks for a rebuild after a change to what OnPopulateMesh fills.
  void SetVerticesDirty() { MarkChanged(); }

 protected:
  Graphic() = default;

  // Call after a change that alters what is drawn.
  void MarkChanged() { ++version_; }

  // Writes value into field and bumps the version when it differs. Floats compare
  // exactly: a tiny step is still a change, so small increments never get stuck.
  template <class T>
  void SetVisible(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkChanged();
  }

 private:
  Color color_ = Color::white;
  Color tint_ = Color::white;
  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
  Vector4 raycastPadding_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
