#pragma once
// On the sound system's host object: tears the system down when the application quits
// or the host is destroyed, so late calls during shutdown do nothing.
#include "engine/core/Behaviour.h"

namespace Velkor {

class SoundManager;

class SoundManagerCleanup : public engine::Behaviour {
 public:
  void SetManager(SoundManager* manager) { _manager = manager; }
  SoundManager* manager() const { return _manager; }

 protected:
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  // The process-wide manager (a plain singleton that outlives every scene object).
  SoundManager* _manager = nullptr;
};

}  // namespace Velkor
