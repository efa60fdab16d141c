#pragma once
// The prototype chain lightning: strikes the nearest enemy, then jumps level by level to
// further enemies near the last ones struck (within a cone when an angle limit is set), each
// level dealing less damage; every strike knocks back and stuns.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Rezal {

class ChainLightningWeapon : public engine::Behaviour {
 public:
  float attackSpeed = 2.0f;  // attacks per second
  float distance = 10.0f;    // radius of the first target
  float baseDamage = 10.0f;
  float knockback = 1.0f;
  float chainAngleLimit = 90.0f;  // degrees, the full cone; 0 turns the cone off
  int maxChainCount = 3;
  int targetsPerChain = 1;
  float chainDistance = 5.0f;
  float damageFalloffPerChain = 0.3f;
  bool canRehitSameTarget = false;
  float shockDuration = 1.0f;
  std::uint32_t enemyLayerMask = 0;
  engine::Ref<engine::GameObject> lightningBoltPrefab;  // carries a LightningBoltVisual
  engine::Ref<engine::GameObject> hitEffectPrefab;
  engine::Ref<engine::GameObject> shockEffectPrefab;

  float attackCooldown = 0.0f;

  // One strike of an attack, in order: the root struck, its damage and where its bolt began.
  struct Strike {
    engine::Ref<engine::Transform> target;
    float damage = 0.0f;
    engine::Vector3 boltStart;
  };
  const std::vector<Strike>& lastAttack() const { return lastAttack_; }

  void TriggerAttack();
  // The node of the nearest enemy shape within the radius whose root is not excluded.
  engine::Transform* FindClosestEnemy(engine::Vector3 centre, float radius,
                                      const std::vector<engine::Transform*>& exclude) const;
  // The enemy shapes (their nodes) that current may chain on to, nearest first.
  std::vector<engine::Transform*> FindChainedEnemies(engine::Transform* parent, engine::Transform& current,
                                                     float radius,
                                                     const std::vector<engine::Transform*>& exclude) const;
  void ApplyEffectsAndVisuals(engine::Transform& target, float damage, engine::Vector3 boltStart);

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<Strike> lastAttack_;
};

}  // namespace Rezal
