#pragma once
// The prototype corrosion aura: a field around the weapon pulses at a steady rate, stacking
// corrosion on every enemy inside and pushing it away from the weapon.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Rezal {

class CorrosionInstance;

class CorrosionAuraWeapon : public engine::Behaviour {
 public:
  float attackSpeed = 1.0f;  // pulses per second
  float area = 3.0f;         // field scale
  float knockback = 0.5f;
  int maxStacks = 10;
  float damageInterval = 0.5f;
  float stackDuration = 5.0f;
  float damagePerStack = 1.0f;
  std::uint32_t enemyLayerMask = 0;
  engine::Ref<engine::GameObject> enemyCorrosionVisualPrefab;
  engine::Ref<engine::GameObject> corrosionInstancePrefab;

  float attackCooldown = 0.0f;
  CorrosionInstance* activeInstance() const;

  void ApplyAura();
  void ApplyCorrosionAndKnockback(engine::GameObject& enemy);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<CorrosionInstance> active_;
};

}  // namespace Rezal
