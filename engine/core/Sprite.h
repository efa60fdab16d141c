#pragma once
// A region of a texture drawn as one sprite: rect in pixels, pivot as a fraction of
// the rect, and how many pixels make one world unit.
#include <memory>
#include <string>

#include "engine/core/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture2D> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  // Nine-slice borders in pixels: x left, y bottom, z right, w top.
  Vector4 border;
  // The SVG source of a vector sprite, so the renderer can rasterise it again at the
  // pixel density it is drawn at; null for bitmaps.
  std::shared_ptr<const std::string> svgSource;
};

}  // namespace engine
