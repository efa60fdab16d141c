#pragma once
// The prototype auto-firing weapon: aims at the nearest object tagged as an enemy within its
// range and fires projectile templates at it at a steady rate, with a small camera shake.
#include <memory>
#include <string>

#include "engine/core/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Rezal {

class Weapon : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> projectilePrefab;
  float attackRange = 5.0f;
  float attackRate = 2.0f;  // shots per second
  float shakeIntensity = 0.1f;
  float shakeDuration = 0.1f;
  std::shared_ptr<const engine::AudioClip> fireSound;
  std::string enemyTag = "Enemy";

  double nextAttackTime = 0.0;
  engine::Ref<engine::Transform> currentTarget;
  int shotsFired() const { return shots_; }

  void FindTarget();
  void TryAttack();
  void Attack();

 protected:
  void Update() override;

 private:
  int shots_ = 0;
  bool hadTarget_ = false;
};

}  // namespace Rezal
