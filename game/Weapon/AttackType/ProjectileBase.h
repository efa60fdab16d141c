#pragma once
// The projectile of the projectile weapon and its deadbolt extra: flies along its up axis,
// optionally homes on the nearest enemy, damages every enemy body it touches until its
// pierce count or life time runs out, knocks the hit enemy back, and with the fragment
// module splits into fragments on each hit. Pooled per template (ProjectilePool): after
// warm-up a shot makes no scene object, and its reset restores state field by field.
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Function/WeaponFunction/Function_Weapon_projectile.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Weapon/AttackType/AttackBase.h"

class ProjectilePool;

class ProjectileBase : public AttackBase, public engine::TriggerListener2D {
 public:
  using CharacterSet = std::unordered_set<engine::Ref<BaseCharacterBehaviour>>;
  static constexpr const char* kFragmentTemplate = Addresses::kProjectileFragment;

  float moveSpeed = 10.0f;
  int remainPenetrationCount = 0;
  int totalPenetrationCount = 0;
  float lifeTime = 0.0f;
  Velkor::SoundManager::Clip hitSound;
  float HomingRadius = 10.0f;
  float homingStrength = 0.0f;
  bool excludeHitTargetsFromHoming = true;
  float targetSearchInterval = 0.05f;
  engine::Vector3 startPosition{0.0f, 0.0f, 0.0f};
  float ExistTriggeredInterval = 0.5f;
  CharacterSet hitTargets;
  float lastTargetSearchTime = 0.0f;
  engine::AnimationCurve knockBackCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
  float knockBackPower = 0.0f;
  engine::Vector2 lastVelocity{0.0f, 0.0f};
  bool IsFragmentModule = false;
  bool IsFragmentChild = false;
  bool IsDeadboltProjectile = false;
  // The one shared empty set every projectile starts from; never modified.
  static const std::shared_ptr<CharacterSet> EmptyFragmentIgnoreTargets;
  std::shared_ptr<CharacterSet> fragmentIgnoreTargets = EmptyFragmentIgnoreTargets;
  bool isFragmentIgnoreShared = true;
  int fragmentCount = 0;
  int framgmentAvailableCount = 0;
  BigDouble module_rateDamage, module_fixRateDamage;
  BigDouble fragment_rateDamage, fragment_fixRateDamage;

  // Pool bookkeeping.
  engine::Ref<ProjectilePool> pool;
  engine::Ref<ProjectileBase> poolTemplate;
  bool isPoolStartPending = false;
  bool isPoolReleasePending = false;
  engine::Vector3 poolInitialScale{1.0f, 1.0f, 1.0f};
  std::vector<engine::Ref<engine::Collider2D>> poolColliders;
  std::vector<bool> poolColliderEnabled;

  // The contacts in progress with the game-clock time of their last hit.
  std::vector<std::pair<engine::Ref<engine::Collider2D>, float>> existTriggered;

  void AttachToPool(ProjectilePool& pool, ProjectileBase& templ);
  void ActivateFromPool(engine::Vector3 position, engine::Quaternion rotation);
  void DeactivateForPool();
  void ResetForPool();
  void RunPendingPoolStart();
  ProjectileBase* PoolTemplate() const { return poolTemplate.Get(); }
  void UpdateTargetDirection() { UpdateDirection(true); }
  void SetFragmentChild(bool v) { IsFragmentChild = v; }
  void SetDeadboltProjectile(bool v) { IsDeadboltProjectile = v; }
  void SetFragmentAvailableCount(int v) { framgmentAvailableCount = v; }
  int GetTotalPenetrationCount() const { return totalPenetrationCount; }
  engine::Vector2 GetProjectileLastVelocity() const { return lastVelocity; }
  void SetFragmentIgnoreTarget(BaseCharacterBehaviour* x) { AddFragmentIgnoreTarget(x); }
  void AddFragmentIgnoreTarget(BaseCharacterBehaviour* x);
  void ShareFragmentIgnoreTargetsFrom(ProjectileBase& parent);
  static int EnemyBodyLayer();
  static void ResetStatics();

  void HandleTriggerEnter(engine::Collider2D& c);

  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnFixedUpdate(float deltaTime) override;
  void OnStopUpdate() override;
  void OnReleaseObject() override;
  void ReleaseObject() override;
  void InitFunctionData() override;
  void OnTargetDead(BaseCharacterBehaviour& dead) override { AttackBase::OnTargetDead(dead); }

  void OnTriggerEnter2D(const engine::TriggerEvent2D& e) override;
  void OnTriggerExit2D(const engine::TriggerEvent2D& e) override;

 private:
  void UpdateDirection(bool immediate);
  void FindHomingTarget();
  CollisionTriggerBody* BodyOf(engine::Collider2D& c);
  std::pair<float, float> CalculateDamage(BaseCharacterBehaviour& target, bool& crit, bool& critFixed);
  void ApplyKnockback(BaseCharacterBehaviour& target);
  void UpdateExistTriggered();
  void SpawnFragments(BaseCharacterBehaviour& hit);
  std::shared_ptr<Function_WeaponBase> GetFragmentChildFunctionData();

  bool isLockOnHomingTarget = false;
  std::int32_t cachedTargetLayerMask = -1;
  engine::ContactFilter2D homingFilter;
  std::vector<engine::Ref<engine::Collider2D>> colliderBuffer;
  std::unordered_map<engine::Ref<engine::Collider2D>, engine::Ref<CollisionTriggerBody>> triggerBodyCache;
  std::vector<std::pair<engine::Ref<engine::Collider2D>, float>> existTriggeredBuffer;
  std::shared_ptr<Function_WeaponBase> fragmentChildFunctionData;
  static inline int enemyBodyLayer = -1;
  static inline bool isEnemyBodyLayerCached = false;
};
