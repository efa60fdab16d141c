#pragma once
// A region of a texture drawn as one sprite: rect in pixels, pivot as a fraction of
// the rect, and how many pixels make one world unit.
#include <memory>
#include <string>

#include "engine/core/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture2D> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
};

}  // namespace engine
