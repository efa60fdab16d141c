#pragma once
// Small geometry builders shared by the renderers and the canvas drawer.
#include <cstdint>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"

namespace engine {

// A rectangle x0..x1, y0..y1 (y up) mapped by `local`, with uv u0..u1, v at y1 = vTop
// and at y0 = vBottom.
void AddLocalQuad(DrawList& list, const Affine2D& local, float x0, float y0, float x1, float y1, float u0,
                  float vTop, float u1, float vBottom, Color32 color);

// Nine patches: the corners keep their size, the edges and centre stretch. Borders are
// in local units (left, bottom, right, top) and in uv units; they shrink together when
// the rectangle is smaller than the borders.
struct SliceBorders {
  float left = 0, bottom = 0, right = 0, top = 0;
};
void AddSliced(DrawList& list, const Affine2D& local, Rect rect, SliceBorders borders, Rect uv,
               SliceBorders uvBorders, Color32 color, bool fillCenter);

// A ring (annulus) centred at `center` in the list's input space, `segments` around.
void AddRing(DrawList& list, Vector2 center, float radius, float width, Color32 color, int segments = 48);

// A filled disc; `segments` around.
void AddDisc(DrawList& list, Vector2 center, float radius, Color32 inner, Color32 outer, int segments = 32);

// A straight band from a to b of the given width (a line segment with square ends).
void AddSegment(DrawList& list, Vector2 a, Vector2 b, float width, Color32 color);

}  // namespace engine
