#pragma once
// A prototype enemy that drifts across the test area, hurts the player on contact and, when
// destroyed, splits into smaller copies that chase the player and never split again.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/Rezal/PrototypeEnemy.h"
#include "game/Rezal/PrototypeCommon.h"

namespace engine {
class SpriteRenderer;
}

namespace Rezal {

class MonsterStateComponent;

class TrojanBehaviour : public PrototypeEnemy {
 public:
  static constexpr const char* ANIM_IDLE = "Trojan_Idle";
  float maxHealth = 100.0f;
  float baseMoveSpeed = 3.0f;
  engine::Vector2 moveSpeedMultiplierRange{0.8f, 1.2f};
  float damageToPlayer = 10.0f;
  float damageInterval = 1.5f;
  int splitCount = 3;
  float splitScale = 0.6f;
  engine::Vector2 splitSizeMultiplierRange{0.8f, 1.2f};
  float splitMoveSpeedMultiplier = 1.2f;
  engine::Vector2 positiveRotationSpeedRange{90.0f, 180.0f};
  engine::Vector2 negativeRotationSpeedRange{-180.0f, -90.0f};
  engine::Vector2 targetZoneSize{5.0f, 5.0f};
  float minScale = 0.8f;
  float maxScale = 1.2f;
  bool canSplit = true;
  HitColourFade hit;
  // The template this trojan was made from: its split copies are made from it too.
  engine::Ref<engine::GameObject> selfTemplate;
  // Its address, for a trojan made by a spawner that sets no handle: a template cannot name
  // itself by handle, since a copy's handles to its own object point at the copy.
  std::string selfTemplateAddress;
  engine::Ref<engine::GameObject> deathEffectTemplate;
  // The test area (centre and size); a splitting trojan leaves once 2 units past its edge.
  // A zero size means no area.
  engine::Vector2 areaCentre;
  engine::Vector2 areaSize;

  float currentHealth = 0.0f;
  float moveSpeed = 0.0f;
  engine::Vector3 moveDirection;
  double lastDamageTime = 0.0;
  float currentRotationSpeed = 0.0f;

  void TakeDamage(float damage) override;
  void SetStats(float health, float damage) override;

  // Makes this trojan a split copy of a parent: called right after it is created.
  void BecomeSplitOf(const TrojanBehaviour& parent);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Die();
  void Split();

  engine::Ref<engine::SpriteRenderer> sprite_;
  engine::Ref<engine::GameObject> player_;
  engine::Ref<MonsterStateComponent> state_;
  bool splitCopy_ = false;
};

}  // namespace Rezal
