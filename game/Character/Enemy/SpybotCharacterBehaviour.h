#pragma once
// Keeps its distance with a noisy drift, faces the player and fires straight shots at a
// fixed rate while inside its firing band. The shots hurt only the player.
#include <functional>

#include "game/Character/Enemy/EnemyKindBehaviour.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class SpybotProjectileBehaviour : public HalcyBehaviour, public engine::TriggerListener2D {
 public:
  float speed = 10;
  float lifeTime = 5;
  float boundaryPadding = 2;
  engine::Vector3 direction{};
  float elapsedTime = 0;
  bool hasCollided = false;
  BigDouble damage = BigDouble(10);  // read only on a hit, after the per-frame fields

  void Initialize(engine::Vector3 dir, float projectileSpeed);
  void OnTriggerEnter2D(const engine::TriggerEvent2D& event) override;

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
};

class SpybotCharacterBehaviour : public EnemyKindBehaviour {
 public:
  float moveSpeed = 5, fireRate = 0.5f, maintainDistance = 4, projectileSpeed = 6, accelerationRate = 3,
        rotationSpeed = 3;
  float fireCooldown = 0;
  bool isAttacking = false;
  int shots = 0;
  // Makes a shot at a position; the stage sets the template's maker.
  static inline std::function<SpybotProjectileBehaviour*(engine::Vector3)> projectileTemplate;

  SpybotCharacterBehaviour() { SetDrift(0.5f, 0.5f, 0.5f); }

  void InitStatus() override;
  void Die(bool takeCall) override;

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  void Fire();
};
