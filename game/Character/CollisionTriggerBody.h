#pragma once
// Body marker on a character's collider: which side it is and whose body it is. Weapons and
// attacks take their targets from it. Enabling or disabling it (or its collider through
// SetTriggerEnabled) bumps a change counter that target caches compare.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Character/Enum_CharacterType.h"

class CollisionTriggerBody : public engine::Behaviour {
 public:
  Enum_CharacterType characterType = Enum_CharacterType::None;
  engine::Ref<BaseCharacterBehaviour> ownerCharacter;
  engine::Ref<engine::Collider2D> col;

  BaseCharacterBehaviour* OwnerCharacter() const { return ownerCharacter.Get(); }
  void SetTriggerEnabled(bool enabled);

  // Raised whenever a body appears, disappears or its owner dies.
  static std::uint32_t ChangeVersion() { return changeVersion_; }
  static void MarkBodiesChanged() { ++changeVersion_; }

 protected:
  void Awake() override;
  void OnEnable() override { MarkBodiesChanged(); }
  void OnDisable() override { MarkBodiesChanged(); }

 private:
  static inline std::uint32_t changeVersion_ = 0;
};
