#pragma once
// What the two prototype shots share: their settings, the flight that ends with the lifetime
// or the range, the nearest-enemy search of the homing ones, and the hit that damages an
// enemy's body, plays its sound and effect and pierces a set number of enemies.
#include <memory>
#include <string>

#include "engine/core/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerListener2D.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Rezal {

class ProjectileBase : public engine::Behaviour, public engine::TriggerListener2D {
 public:
  float damage = 1.0f;
  float speed = 10.0f;
  int pierceCount = 0;
  bool useHoming = true;
  float homingRange = 3.0f;
  engine::Ref<engine::GameObject> hitEffectPrefab;
  std::shared_ptr<const engine::AudioClip> hitSound;
  std::string enemyTag = "Enemy";
  float lifeTime = 5.0f;
  float maxDistance = 20.0f;

  engine::Ref<engine::Transform> homingTarget;
  float currentLifeTime = 0.0f;
  engine::Vector3 startPosition;

  // The nearest shape tagged as an enemy within homingRange (its node), or null.
  engine::Transform* FindHomingTarget() const;
  void DestroyProjectile();
  void OnTriggerEnter2D(const engine::TriggerEvent2D& event) override;

 protected:
  void Start() override;
  void Update() override;
  // One frame of flight while alive.
  virtual void Fly(float dt) = 0;
  void MoveForward(float dt);
  // Turns about z to the angle that points the local up axis at the target.
  static float AimAngle(engine::Vector3 from, engine::Vector3 to);

 private:
  bool gone_ = false;
};

}  // namespace Rezal
