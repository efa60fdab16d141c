/*
 * Removes an enemy after a delay: DestroyAfter starts a routine that waits out the seconds and
 * then destroys the object.
 */
#include "game/Rezal/PrototypeEnemy.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Wait.h"

namespace Rezal {

void PrototypeEnemy::DestroyAfter(float seconds) { StartRoutine(RemoveAfter(seconds)); }

engine::Routine PrototypeEnemy::RemoveAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  engine::Destroy(&gameObject());
}

}  // namespace Rezal
