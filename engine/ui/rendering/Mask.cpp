/*
 * Takes the rectangle of the mask's own object in screen pixels, through the conversion in
 * RectMask2D, and tests pointer hits against it.
 */
#include "engine/ui/rendering/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/rendering/RectMask2D.h"

namespace engine {

bool Mask::MaskEnabled() const {
  if (!isActiveAndEnabled()) return false;
  const auto* graphic = gameObject().GetComponent<Graphic>();
  return graphic != nullptr && graphic->isActiveAndEnabled();
}

Rect Mask::screenRect() const { return RectMask2D::ScreenRectOf(transform(), Vector4()); }

bool Mask::IsRaycastLocationValid(Vector2 p, const Camera* /*eventCamera*/) const {
  // A mask that clips nothing must not block hits either, so every point passes.
  if (!MaskEnabled()) return true;
  const Rect r = screenRect();
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace engine
