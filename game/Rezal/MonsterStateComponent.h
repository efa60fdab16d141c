#pragma once
// The health a prototype enemy mirrors for the test scenes' readouts.
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Rezal {

class MonsterStateComponent : public engine::Behaviour {
 public:
  float currentHealth = 0.0f;
  float maxHealth = 0.0f;

  void SetInitialStats(float health, float damage);
  void UpdateCurrentHealth(float health) { currentHealth = health; }
  float damage() const { return damage_; }

  // The object's state component, added when missing.
  static MonsterStateComponent& GetOrAdd(engine::GameObject& object);

 private:
  float damage_ = 0.0f;
};

}  // namespace Rezal
