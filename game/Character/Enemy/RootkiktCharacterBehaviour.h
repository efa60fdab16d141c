#pragma once
// Hovers at a set distance while spinning and, on a fixed cycle, makes the enemies around it
// fade out of sight for a while. The stealth is visual only; killing it brings them back.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/Character/Enemy/EnemyKindBehaviour.h"

// The fade of one hidden enemy: out, hidden, back in; on the engine clock, so the pause
// does not hold it.
class StealthEffectComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> targetSpriteRenderer;
  float transitionDuration = 0.3f;
  float alpha = 1.0f;  // how visible it is now

  static StealthEffectComponent& GetOrAddStealthEffectComponent(engine::GameObject& object);
  void ApplyStealth(float duration);
  void RemoveStealth();
  bool IsStealthed() const { return isStealthed_; }

 protected:
  void Update() override;

 private:
  enum class Phase { None, FadeOut, Hidden, FadeIn } phase_ = Phase::None;
  float elapsed_ = 0, hiddenFor_ = 0, from_ = 1;
  bool isStealthed_ = false;
};

class RootkiktCharacterBehaviour : public EnemyKindBehaviour {
 public:
  float moveSpeed = 3, stealthRange = 5, maintainDistance = 4, stealthCycle = 3, accelerationRate = 10,
        stealthDuration = 2;
  float baseRotationSpeed = 90, stealthRotationSpeed = 360, stealthRotationDuration = 1,
        stealthTransitionTime = 0.3f;
  float stealthCooldown = 0;
  bool isUsingStealthRotation = false;
  float stealthRotationTimer = 0;
  std::vector<engine::Ref<EnemyCharacterBehaviour>> stealthedEnemies;
  int stealths = 0;

  void InitStatus() override;
  void Die(bool takeCall) override;

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  void ActivateStealth();
};
