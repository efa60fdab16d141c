#pragma once
// The root of a UI tree: the elements under it are drawn together, in hierarchy order
// (depth first), after or inside a camera's output. A canvas under another canvas is a
// nested canvas: it draws as part of its root unless it overrides the sorting.
//
// Every frame after the LateUpdate hooks (the CanvasUpdate slot) the UI layer applies the
// CanvasScaler on each root canvas to its scale factor, sizes the root's rectangle to its
// pixel rect divided by that factor and places it: an overlay canvas so that world units
// are screen pixels, a camera canvas in front of its camera at the plane distance. Then
// it lays out every layout group and fitter (Layout.h) and tells UIBehaviours whose
// rectangle changed size. ForceUpdateCanvases does the same at once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScratchVectors.h"

namespace engine {

class Canvas : public Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  // The camera a ScreenSpaceCamera canvas is drawn with; an overlay canvas ignores it.
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  // Distance in front of the render camera (at least 0.01).
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float value) { planeDistance_ = value < 0.01f ? 0.01f : value; }

  int sortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id) { sortingLayerID_ = id; }
  // Lower draws first. Overlay canvases draw above every camera, by this order.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // A nested canvas with this set sorts on its own instead of with its root.
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }

  // Canvas units to screen pixels; written by the scaler, 1 without one. Never below a
  // tiny positive value, so conversions stay finite.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float value) { scaleFactor_ = value > 1e-4f ? value : 1e-4f; }
  // Asks for element positions on whole pixels.
  bool pixelPerfect() const { return pixelPerfect_; }
  void SetPixelPerfect(bool value) { pixelPerfect_ = value; }

  // No canvas on any ancestor, inactive ones included.
  bool isRootCanvas() const;
  // The outermost canvas of this canvas's ancestors (itself when root).
  Canvas* rootCanvas();
  // The screen rectangle the canvas covers, in pixels: the whole screen for a screen
  // space canvas (the render camera's pixel rect for a camera canvas).
  Rect pixelRect() const;

  // The nearest canvas on the object or its ancestors; null when there is none.
  static Canvas* NearestOf(const GameObject& object);

  // Scales, places and lays out every canvas now (the per-frame pass, run on demand).
  static void ForceUpdateCanvases();
  // Enabled canvases on active objects, in the order they were enabled (a borrowed list:
  // walk it, do not keep it).
  static ScratchVectors<Canvas*>::Borrowed ActiveCanvases();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  int sortingLayerID_ = 0;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.0f;
  bool pixelPerfect_ = false;
};

}  // namespace engine
