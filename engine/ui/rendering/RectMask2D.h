#pragma once
// Clips the drawing of every UI element under its object to its own rectangle (minus
// padding), and rejects pointer hits outside it. Masks nest: an element is clipped by
// the intersection of all enabled masks among its ancestors (its own object included).
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class GameObject;
class Transform;

class RectMask2D : public Behaviour {
 public:
  // Insets from the edges in canvas units: x left, y bottom, z right, w top.
  Vector4 padding() const { return padding_; }
  void SetPadding(Vector4 value) { padding_ = value; }

  // The clip rectangle in screen pixels (origin bottom-left, like Camera screen points).
  Rect screenRect() const;
  // Whether a screen point (origin bottom-left) lies inside the clip rectangle.
  bool IsRaycastLocationValid(Vector2 screenPoint) const;

  // Whether a screen point is inside the clip of every enabled mask on the object and
  // its ancestors (true when there is none): the raycaster's mask test.
  static bool IsVisibleAt(const GameObject& element, Vector2 screenPoint);
  // The screen rectangle (origin bottom-left) of a UI element's rect less the insets.
  static Rect ScreenRectOf(const Transform& element, Vector4 padding);

 private:
  Vector4 padding_;
};

}  // namespace engine
