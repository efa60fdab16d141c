/*
 * Outlines an axis-aligned rectangle in the XY plane with four debug lines joining its corners in
 * order.
 */
#include "game/Rezal/OverlayDrawing.h"

#include "engine/render/DebugDraw.h"

namespace Rezal {

void DrawOverlayRect(engine::Vector3 centre, engine::Vector2 size, engine::Color colour) {
  const float hx = size.x / 2;
  const float hy = size.y / 2;
  const engine::Vector3 p[4] = {centre + engine::Vector3(-hx, -hy, 0), centre + engine::Vector3(hx, -hy, 0),
                                centre + engine::Vector3(hx, hy, 0), centre + engine::Vector3(-hx, hy, 0)};
  // The modulo joins corner 3 back to corner 0, closing the outline.
  for (int k = 0; k < 4; ++k) engine::DebugDraw::Line(p[k], p[(k + 1) % 4], colour);
}

}  // namespace Rezal
