/*
 * Writes the identity world rotation again in LateUpdate, overriding turns inherited from parents.
 */
#include "game/Visual/LockWorldRotation.h"

#include "engine/core/Transform.h"

namespace REZAL {

void LockWorldRotation::LateUpdate() { transform().SetRotation(engine::Quaternion::identity); }

}  // namespace REZAL
