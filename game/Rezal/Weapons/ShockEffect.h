#pragma once
// The stun a chain-lightning strike leaves on an enemy: the enemy is stunned from the first
// strike until the duration runs out, each further strike restarting the duration (without a
// second stun call), with an optional visual on the enemy meanwhile.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Rezal {

class IDamageable;

class ShockEffect : public engine::Behaviour {
 public:
  float duration = 0.0f;

  void Initialize(IDamageable& enemy, float shockDuration, const engine::Ref<engine::GameObject>& shockEffectPrefab);
  void RefreshDuration(float newDuration);
  void EndShock();

 protected:
  void OnDestroy() override;

 private:
  engine::Routine EndAfter(float seconds);
  IDamageable* Target() const;

  engine::Ref<engine::GameObject> target_;
  engine::Ref<engine::GameObject> visual_;
  engine::RoutineHandle end_;
};

}  // namespace Rezal
