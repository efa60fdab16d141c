#pragma once
// Common base of the player and the enemies: what attacks and status effects act on.
// The four damage entry points, defense and resistance, counted abnormal states, the dead
// flag and the link to the body marker. The player and the enemy kinds refine them.
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Character/CharacterFeedback.h"
#include "game/Character/Enum_Abnormal.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Utils/BigDoubleFwd.h"

class CollisionTriggerBody;

class BaseCharacterBehaviour : public HalcyBehaviour {
 public:
  bool isDead = false;

 private:
  // Read every frame by the kinds (a shock stops them), so next to the dead flag.
  std::array<bool, 3> abnormalPresent_{};
  std::array<int, 3> abnormalCount_{};

 public:
  // The hit flash and death effect of the character's template, or none.
  engine::Ref<CharacterFeedback> feedback;
  engine::Ref<CollisionTriggerBody> _collisionTriggerBody;

  bool IsDead() const { return isDead; }
  CollisionTriggerBody* GetCollisionTriggerBody() const;
  void SetCollisionTriggerBody(CollisionTriggerBody* body);

  // The base takes nothing and reports the hit as taken; the silent variants forward here.
  virtual bool TakeDamage(const BigDouble& damage);
  virtual bool TakeDamageSilent(const BigDouble& damage) { return TakeDamage(damage); }
  virtual bool TakeFixedDamageSilent(const BigDouble& damage) { return TakeDamage(damage); }
  virtual bool TakeCorruptionDamageSilent(const BigDouble& damage) { return TakeDamage(damage); }
  // The transform status effects attach to; its scale is the character's size.
  virtual engine::Transform& GetScaleTransform() const;
  // Zero for the base.
  virtual BigDouble GetDefense() const;
  virtual BigDouble GetResist() const;
  // A character that stays where it was placed: weapon pushes and pulls leave it there.
  virtual bool IsImmovable() const { return false; }

  // Counted, so overlapping effects of one kind end one at a time.
  void AddAbnormal(Enum_Abnormal status);
  // Logs when the count goes below 0; the negative count stays.
  void RemoveAbnormal(Enum_Abnormal status);
  bool IsAbnormal(Enum_Abnormal status) const { return AbnormalCount(status) > 0; }
  int AbnormalCount(Enum_Abnormal status) const;

 private:
  static std::size_t Slot(Enum_Abnormal status) { return static_cast<std::size_t>(status); }
};
