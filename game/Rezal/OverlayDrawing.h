#pragma once
// The authoring aids' overlays, drawn with the debug lines (shown where a scene turns them on).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Rezal {

// A rectangle outline of a size centred on a point, for this frame.
void DrawOverlayRect(engine::Vector3 centre, engine::Vector2 size, engine::Color colour);

}  // namespace Rezal
