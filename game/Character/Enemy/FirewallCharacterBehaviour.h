#pragma once
// A brick of the benchmark's descending wall. Only the lowest one (the first in the enemy
// registry) can be hit, once below its spawn height; the others are invincible with their
// body off. It cracks as it loses health and throws module pickups when broken.
#include <optional>

#include "game/Character/EnemyCharacterBehaviour.h"

class FirewallCharacterBehaviour : public EnemyCharacterBehaviour {
 public:
  bool IsFirewall() const override { return true; }
  static constexpr float EndPositionY = -8.2f;
  static constexpr int kMaxModuleRewards = 100;

  float targetYPosition = EndPositionY;
  float crackAmount80 = 0.6f, crackAmount55 = 0.7f, crackAmount30 = 0.8f;
  bool isInvincible = false;
  bool isDescending = false;
  engine::Vector3 startPosition{}, targetPosition{};
  int previousCrackLevel = -1;
  float crackAmount = 0;
  int crackEffects = 0;
  int benchmarkModeId = -1;
  float moveSpeed = 0;
  int benchmarkLevel = 0;
  int moduleDropId = 0;
  // Knockback distance and reach of the player push.
  float pushForce = 5;
  float pushDetectionRange = 2;

  bool IsInvincible() const { return isInvincible; }
  bool IsReachBottom() const { return transform().position().y <= targetPosition.y; }
  void SetModuleDropId(int level, int dropId) {
    benchmarkLevel = level;
    moduleDropId = dropId;
  }
  std::optional<engine::Vector3> GetBodyColliderBottomPosition() const override;
  void SetBenchmarkData(int modeId, int level, int dropId) override {
    benchmarkModeId = modeId;
    moveSpeed = 1;
    SetModuleDropId(level, dropId);
  }
  void SetEnemyUpgradeData(int, int) override {}
  bool TakeDamage(const BigDouble& damage) override;
  void DropItem() override;
  void UpdateInvincibility();
  // Knocks the target away from the brick when it is within pushDetectionRange (XY).
  void HandlePlayerPush();

 protected:
  void OnAwake() override;
  void OnUpdate(float deltaTime) override;

 private:
  void UpdateCrack();
};
