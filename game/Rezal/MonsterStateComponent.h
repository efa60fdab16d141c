#pragma once
// The state and health a prototype enemy mirrors for the test scenes' readouts.
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Rezal {

enum class MonsterState { Normal = 0, Alter = 1, Enhance = 2, Corrupt = 3 };

class MonsterStateComponent : public engine::Behaviour {
 public:
  MonsterState currentState = MonsterState::Normal;
  float currentHealth = 0.0f;
  float maxHealth = 0.0f;

  void SetState(MonsterState state) { currentState = state; }

  void SetInitialStats(float health, float damage);
  void UpdateCurrentHealth(float health) { currentHealth = health; }
  float damage() const { return damage_; }

  // The object's state component, added when missing.
  static MonsterStateComponent& GetOrAdd(engine::GameObject& object);

 private:
  float damage_ = 0.0f;
};

}  // namespace Rezal
