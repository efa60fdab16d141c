#pragma once
// Clips the drawing of every UI element under its object to the shape of its object's
// graphic, and rejects pointer hits outside it. The clip is the graphic's rectangle (mask
// graphics are rectangles here); without an active graphic on its object it clips nothing.
// With showMaskGraphic off the graphic itself is not drawn, only its clip remains.
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Mask : public Behaviour, public ICanvasRaycastFilter {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

  // Enabled and active, with an active graphic on its object to clip by.
  bool MaskEnabled() const;
  // The clip rectangle in screen pixels (origin bottom-left).
  Rect screenRect() const;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
