#pragma once
// A UI element that shows a sprite: stretched, nine-sliced, tiled, or partly filled
// (progress bars, hold rings). With no sprite it draws a plain rectangle in its colour.
#include <memory>

#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Image() = default;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  // A different sprite object is a change even when it shows the same pixels.
  void SetSprite(std::shared_ptr<const Sprite> value);

  Type type() const { return type_; }
  void SetType(Type value) { SetVisible(type_, value); }

  // The shown part of a Filled image, 0..1. Values outside are clamped; NaN reads as 0
  // so the drawn geometry stays finite.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float value);

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod value) { SetVisible(fillMethod_, value); }

  // Where the fill starts; its meaning depends on the fill method (edge or corner index).
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int value) { SetVisible(fillOrigin_, value); }

  // Whether a Sliced image draws its centre patch.
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value) { SetVisible(fillCenter_, value); }

  // Scales the sprite's pixels-per-unit for Sliced and Tiled drawing.
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float value) { SetVisible(pixelsPerUnitMultiplier_, value); }

  // Draw the sprite at its own aspect ratio inside the rectangle.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { SetVisible(preserveAspect_, value); }

  // Pixels with alpha below this do not take pointer hits (0: the whole rectangle does).
  // Not a visible change.
  float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillCenter_ = true;
  float pixelsPerUnitMultiplier_ = 1.0f;
  bool preserveAspect_ = false;
  float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace engine
