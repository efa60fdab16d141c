#pragma once
// One area attack of the benchmark: a bar whose length and angle come from the firewall's
// level, telegraphed by a filling bar for its wait time (held while the game is paused),
// then one box-shaped hit that damages the player at most once. It fades out briefly after
// the hit and is then destroyed.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/Sound/SoundManager.h"

class Benchmark_AttackObject : public HalcyBehaviour {
 public:
  // The bar that fills during the telegraph; may be unset.
  engine::Ref<engine::Transform> fillTransform;
  // Shown for the hit's flash; may be unset.
  engine::Ref<engine::GameObject> hitFlash;
  // The telegraph's tone (at startPitch) and the hit's sound; either may be unset.
  Velkor::SoundManager::Clip warningSound;
  float startPitch = 1.0f;
  Velkor::SoundManager::Clip explosionSound;
  // How long the object stays after its hit (there is no end event to wait for).
  float afterHitLifetime = 0.35f;

  float Range() const { return range; }
  float WaitTime() const { return waitTime; }
  bool HasHit() const { return hit_; }

  void Initialize(const BigDouble& attackDamage, float attackRange, float attackWaitTime);
  void OnExplosionAnimationEnd();

 protected:
  void OnStart() override {}
  void OnUpdate(float deltaTime) override;

 private:
  void Hit();
  BigDouble damage;
  float range = 0, waitTime = 0;
  bool isInitialized = false;
  bool hit_ = false;
  float elapsed_ = 0, afterHit_ = 0;
  engine::Vector3 fillScale_{1, 1, 1};
};
