#pragma once
// One UI element under a screen point, as the event system's raycast reports it.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

class GameObject;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  // The canvas whose raycaster found the hit.
  Ref<Canvas> canvas;
  // The camera that maps the canvas to the screen; null for overlay canvases.
  Ref<Camera> eventCamera;
  // Draw order among the canvas's elements; later draws on top.
  int depth = 0;
  int sortingLayer = 0;  // the layer's value (SortingLayer.h), not its id
  int sortingOrder = 0;
  // Overlay canvases (1) are above camera canvases (0); among camera canvases, the
  // camera's depth orders them; among equals, the raycaster found later is on top.
  int renderRank = 0;
  float cameraDepth = 0.0f;
  int raycasterIndex = 0;
  Vector2 screenPosition;
  Vector3 worldPosition;

  bool isValid() const;
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
