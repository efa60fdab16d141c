#include "engine/ui/EventSystems/RaycastResult.h"

#include "engine/core/GameObject.h"

namespace engine {

bool RaycastResult::isValid() const { return gameObject.IsAlive(); }

}  // namespace engine
