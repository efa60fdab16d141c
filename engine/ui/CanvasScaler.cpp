/*
 * Turns a screen size into a canvas scale factor, with fixed-factor modes returning early and the
 * rest working from width and height ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize: return scaleFactor_;
    case ScaleMode::ConstantPhysicalSize: return scaleFactor_;
    case ScaleMode::ScaleWithScreenSize: break;
  }
  // Written as negated comparisons so that a NaN reference size also falls back to 1.
  if (!(referenceResolution_.x > 0.0f) || !(referenceResolution_.y > 0.0f)) return 1.0f;
  const float widthRatio = screenSize.x / referenceResolution_.x;
  const float heightRatio = screenSize.y / referenceResolution_.y;
  switch (screenMatchMode_) {
    case ScreenMatchMode::Expand: return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink: return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at match 0.5 give exp2(0) = 1, not
  // 1.25.
  const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
  const float logWidth = std::log2(widthRatio);
  const float logHeight = std::log2(heightRatio);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
