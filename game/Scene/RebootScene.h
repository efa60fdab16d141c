#pragma once
// RebootScene: the ending. On its first frame it records the game as cleared, unlocks the
// ending achievement, switches the noise effect off and starts the reboot overlay, which
// returns to the title.
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class RebootScene : public HalcyBehaviour {
 public:
  static constexpr int kGameClearAchievement = 60;

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
};
