#pragma once
// A component that can refuse pointer hits at a screen point for its object and the
// elements under it: masks refuse points outside their clip rectangle, images with an
// alpha threshold refuse see-through pixels. The raycast asks every filter on the hit
// element and on its ancestors up to the canvas.
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;

 protected:
  ICanvasRaycastFilter() = default;
  ICanvasRaycastFilter(const ICanvasRaycastFilter&) = default;
  ICanvasRaycastFilter& operator=(const ICanvasRaycastFilter&) = default;
};

}  // namespace engine
