#pragma once
// One vertex of drawn geometry: a position in the space the draw list maps from (world
// units for scene renderers, target pixels once mapped), a byte colour that multiplies
// the texture, and texture coordinates (0..1, origin top-left). The layout equals
// SDL_Vertex, so a batch goes to SDL_RenderGeometry without a copy.
#include <cstdint>

#include "engine/math/Color32.h"

namespace engine {

struct Vertex {
  float x = 0.0f;
  float y = 0.0f;
  Color32 color{255, 255, 255, 255};
  float u = 0.0f;
  float v = 0.0f;
};

}  // namespace engine
