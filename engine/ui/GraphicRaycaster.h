#pragma once
// Finds the graphics of its canvas under a screen point. Put it on a canvas's object;
// the event system asks every enabled one. It covers the canvas's elements, nested
// canvases included, except those under a nested canvas that has a raycaster of its own.
//
// A graphic is hit when it is enabled on an active object, is a raycast target, and the
// point lies in its rectangle widened or shrunk by its raycast padding; when no canvas
// group between it and the canvas has blocksRaycasts off; and when every raycast filter
// on it and its ancestors accepts the point (ICanvasRaycastFilter.h), and every enabled
// RectMask2D among them holds it.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/EventSystems/RaycastResult.h"
#include "engine/ui/ScratchVectors.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GraphicRaycaster : public UIBehaviour {
 public:
  // Graphics facing away from the camera take no hits.
  bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
  void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }

  // Appends the hits at the screen point, in draw order (last drawn last).
  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

  // Enabled raycasters on active objects (a borrowed list: walk it, do not keep it).
  static ScratchVectors<GraphicRaycaster*>::Borrowed ActiveRaycasters();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ignoreReversedGraphics_ = true;
};

// Sorts hits topmost first: overlay canvases above camera canvases (a camera canvas of a
// later-drawn camera above an earlier one), then sorting layer, sorting order, and draw
// depth within the canvas.
void SortRaycastResults(std::vector<RaycastResult>& results);

}  // namespace engine
