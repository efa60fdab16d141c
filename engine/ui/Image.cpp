/*
 * Replaces the sprite only when the pointer differs, and turns a fill of NaN into 0 and one of 1.5
 * into 1.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
  if (sprite_ == value) return;
  sprite_ = std::move(value);
  MarkChanged();
}

void Image::SetFillAmount(float value) {
  const float clamped = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
  SetVisible(fillAmount_, clamped);
}

}  // namespace engine
