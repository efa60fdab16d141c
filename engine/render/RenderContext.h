#pragma once
// What a renderer knows about the view it is drawn into while it submits geometry.
#include "engine/math/Rect.h"

namespace engine {

class Camera;

struct RenderContext {
  const Camera* camera = nullptr;  // null for canvas (UI) drawing
  float pixelsPerUnit = 100.0f;    // target pixels per world unit: raster density, hairlines
  int targetWidth = 0;             // pixels
  int targetHeight = 0;
  Rect worldView;     // the world rectangle the camera sees (culling)
  double time = 0.0;  // seconds of scaled time (animated materials)
  double unscaledTime = 0.0;
};

}  // namespace engine
