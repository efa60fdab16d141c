#pragma once
// Sets the scale factor of the canvas on its object. In ScaleWithScreenSize mode the
// reference resolution (1280x720 for this game's layouts) is fitted to the screen:
// MatchWidthOrHeight blends the width and height ratios logarithmically by
// matchWidthOrHeight (0 width, 1 height); Expand takes the smaller ratio, Shrink the
// larger. The UI layer applies it every frame before layout.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 value) { referenceResolution_ = value; }
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float value) { matchWidthOrHeight_ = value; }
  // The factor of ConstantPixelSize mode.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float value) { scaleFactor_ = value; }

  // The factor for a screen of the given size in pixels.
  float ScaleFactorFor(Vector2 screenSize) const;

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{1280.0f, 720.0f};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.0f;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
