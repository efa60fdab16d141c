#pragma once
// Common base of the player and the enemies: what attacks and status effects act on.
// Holds health as a big number, the dead flag, the body marker and the abnormal-status
// counters. The player and enemy kinds refine damage, defense and resistance.
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Character/Enum_Abnormal.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

class CollisionTriggerBody;

class BaseCharacterBehaviour : public HalcyBehaviour {
 public:
  bool isDead = false;
  BigDouble maxHp = BigDouble(1.0);
  BigDouble currentHp = BigDouble(1.0);
  bool isInvincible = false;
  engine::Ref<CollisionTriggerBody> _collisionTriggerBody;

  CollisionTriggerBody* GetCollisionTriggerBody() const;

  // Lowers the health (unless invincible) and dies at 0 or less. False when already dead.
  virtual bool TakeDamage(const BigDouble& damage);
  virtual BigDouble GetDefense() const { return BigDouble::Zero; }
  virtual BigDouble GetResist() const { return BigDouble::Zero; }
  // The transform that carries the visual scale; the own transform unless set.
  virtual engine::Transform& GetScaleTransform() const;
  void SetScaleTransform(engine::Transform* t) { scaleTransform_ = t; }
  virtual void Die();

  void AddAbnormal(Enum_Abnormal status);
  void RemoveAbnormal(Enum_Abnormal status);
  bool IsAbnormal(Enum_Abnormal status) const;
  int AbnormalCount(Enum_Abnormal status) const;

  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}

 private:
  std::array<int, 3> abnormal_{};
  engine::Ref<engine::Transform> scaleTransform_;
};
