/*
 * Forwards both application quit and host destruction to the manager's Cleanup, whichever comes
 * first.
 */
#include "game/Sound/SoundManagerCleanup.h"

#include "game/Sound/SoundManager.h"

namespace Velkor {

void SoundManagerCleanup::OnApplicationQuit() {
  if (_manager) _manager->Cleanup();
}

void SoundManagerCleanup::OnDestroy() {
  if (_manager) _manager->Cleanup();
}

}  // namespace Velkor
