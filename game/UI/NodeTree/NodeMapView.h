#pragma once
// The pan and zoom arithmetic of the node map: the zoom read from the content's scale, the
// pan clamp that keeps a larger-than-viewport map covering the view, and the pan that keeps
// a content point under the pointer while the scale changes.
#include "engine/math/Vector2.h"

struct NodeMapAxes {
  bool horizontal = true;
  bool vertical = true;
};

// Zoom is scale / origin scale on x; a zero origin scale (a collapsed content) reads as 1
// rather than dividing by zero.
float NodeMapZoom(float scaleX, float originScaleX);

// Per scrolling axis: when the scaled content exceeds the viewport, the anchored position
// stays within [-excess x (1 - pivot), excess x pivot]; otherwise it is left as it is.
engine::Vector2 ClampNodeMapPosition(engine::Vector2 position, float zoom, engine::Vector2 contentSize,
                                     engine::Vector2 viewportSize, engine::Vector2 pivot, NodeMapAxes axes);

// The anchored position after a zoom from oldZoom to newZoom that leaves the content-local
// point `pivotPoint` (relative to the content pivot, unscaled) where it was on screen.
engine::Vector2 NodeMapPositionAfterZoom(engine::Vector2 anchored, engine::Vector2 pivotPoint,
                                         float originScale, float oldZoom, float newZoom);
