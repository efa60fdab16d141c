/*
 * Judges a hit by its object reference alone, ignoring graphic, canvas and camera.
 */
#include "engine/ui/EventSystems/RaycastResult.h"


namespace engine {

bool RaycastResult::isValid() const { return gameObject.IsAlive(); }

}  // namespace engine
