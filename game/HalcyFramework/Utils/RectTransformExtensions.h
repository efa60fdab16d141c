#pragma once
// Edge insets and anchor presets for UI rectangles: move the anchors without moving
// the element on screen.
#include <cstdint>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"

struct RectTransformExtensions {
  enum class AnchorPresets : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,  // has no anchors of its own: refused
    StretchLeft = 10,
    StretchRight = 11,
    StretchCenter = 12,
    StretchTop = 13,
    StretchMiddle = 14,
    StretchBottom = 15,
    StretchAll = 16,
  };

  // Distances from the parent's edges, through the offsets.
  static void SetLeft(engine::RectTransform& rt, float left);
  static void SetRight(engine::RectTransform& rt, float right);
  static void SetTop(engine::RectTransform& rt, float top);
  static void SetBottom(engine::RectTransform& rt, float bottom);

  // The anchored position that keeps rt in place under the new anchors. Logs an error
  // and returns the current anchored position when the parent is not a rect transform.
  static engine::Vector2 GetAnchoredPositionForNewAnchors(const engine::RectTransform& rt,
                                                          engine::Vector2 newAnchorMin,
                                                          engine::Vector2 newAnchorMax);
  // Applies the preset's anchors without moving rt; warns and changes nothing for a
  // preset without anchors.
  static void SetAnchoredPositionForNewAnchorPreset(engine::RectTransform& rt, AnchorPresets preset);

  static std::string PresetName(AnchorPresets preset);
};
