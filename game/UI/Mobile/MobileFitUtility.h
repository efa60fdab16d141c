#pragma once
// The shared geometry of fitting UI into a phone screen, in a root canvas's local units:
// the rectangle to fit into (optionally the screen's safe area), the visible content of a
// panel (skipping full-screen backgrounds, clipped to masks), the bounds of one element
// and the shrink-ratio constraint. Used by the popup fitting, the fit-to-screen panels, the
// HUD edge matcher, the rect override and the module information popup.
#include <limits>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"

struct ContentBounds {
  bool hasX = false;
  bool hasY = false;
  float xMin = std::numeric_limits<float>::infinity();
  float xMax = -std::numeric_limits<float>::infinity();
  float yMin = std::numeric_limits<float>::infinity();
  float yMax = -std::numeric_limits<float>::infinity();
};

class MobileFitUtility {
 public:
  static constexpr float MIN_CONTENT_SIZE = 0.01f;
  static constexpr float SCREEN_BAND_RATIO = 0.98f;

  // The canvas's own rectangle, reduced to the screen safe area when asked and possible.
  static engine::Rect GetFitRect(engine::Canvas& rootCanvas, bool insideSafeArea);
  // The same with the pixel rectangle and the safe area given (the part tests drive).
  static engine::Rect FitRectFor(const engine::Rect& canvasRect, const engine::Rect& pixelRect,
                                 const engine::Rect& safeArea, bool insideSafeArea);
  // Visible content of root and its active descendants, in the space of toCanvas. Elements
  // stretching with the root, or spanning a whole band (in unscaled units), count on no axis.
  static ContentBounds MeasureContent(engine::RectTransform& root, const engine::Matrix4x4& toCanvas,
                                      float factor, float bandWidth, float bandHeight,
                                      const std::vector<engine::RectTransform*>* excluded);
  // The axis-aligned bounds of the element's corners in the space of toCanvas.
  static ContentBounds MeasureRect(const engine::RectTransform& element, const engine::Matrix4x4& toCanvas);
  // Lowers ratio to room / extent; a room of 0 or less marks the pivot as outside.
  static void Constrain(float extent, float room, float& ratio, bool& pivotOutside);
  // The largest factor (+infinity when nothing limits) that keeps the content, scaled about
  // the pivot, inside the area on each axis it was measured on.
  static float ShrinkRatio(const ContentBounds& content, engine::Vector2 pivot, const engine::Rect& area,
                           bool& pivotOutside);
  static bool IsExcluded(const engine::RectTransform* element, const std::vector<engine::RectTransform*>* excluded);
  // The root canvas of the nearest canvas at or above the element (inactive ones included).
  static engine::Canvas* RootCanvasOf(const engine::GameObject& element);
  // A point of world space in the root canvas's local space.
  static engine::Vector2 ToCanvas(engine::Canvas& canvas, engine::Vector3 world);
};
