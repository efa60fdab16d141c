#pragma once
// What every prototype enemy shares: the damage interface's identity (its own node and
// object), the dead and stun flags, harmless knockback, and the short wait between a death
// and the object's removal that lets a death show.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/Rezal/IDamageable.h"
#include "game/Rezal/IMonsterStats.h"

namespace Rezal {

class PrototypeEnemy : public engine::Behaviour, public IDamageable, public IMonsterStats {
 public:
  bool IsDead() const override { return dead_; }
  engine::Transform& DamageTransform() const override { return transform(); }
  engine::GameObject& DamageObject() const override { return gameObject(); }
  void ApplyKnockback(engine::Vector3 /*force*/) override {}
  void SetStun(bool stunned) override { stunned_ = stunned; }
  bool isStunned() const { return stunned_; }

 protected:
  // Destroys the object after `seconds` of game time.
  void DestroyAfter(float seconds);

  bool dead_ = false;
  bool stunned_ = false;

 private:
  engine::Routine RemoveAfter(float seconds);
};

}  // namespace Rezal
