#pragma once
// What a character shows when it is hit or dies (a flash, fragments). The character calls it;
// the look lives with the content, which this library does not know.
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class CharacterFeedback : public HalcyBehaviour {
 public:
  // Damage landed and the character lives on.
  virtual void OnCharacterHit() {}
  // Called once, at the death.
  virtual void OnCharacterDeath() {}

 protected:
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
};
