#pragma once
// What the weapon practice scenes are built from: the camera over a faint neon grid,
// sprites from the art store, and practice targets that never fall.
#include "engine/core/ObjectCalls.h"
#include "engine/math/Vector3.h"

namespace demo {

// The main camera at z -10 over the dark background, and grid lines one unit apart
// covering [-halfWidth, halfWidth] x [-halfHeight, halfHeight].
void CameraAndGrid(float orthographicSize, int halfWidth, int halfHeight);
void Sprite(engine::GameObject& g, const char* art, int order);
// An enemy body with health no weapon can empty, hit like any enemy.
void Target(engine::Vector3 at);

}  // namespace demo
