#pragma once
// The attack object of the electric weapon and the static extra. Lives one frame: strikes
// a first enemy, then jumps breadth first from enemy to enemy (per level only the best few,
// within a cone ahead of each hop), and deals the first target's damage roll to every
// member with a falloff per level, with shock, push and a bolt per hop. LightningRod puts
// the whole chain's damage into the first target; ElectroMagnet pulls the chain toward it.
//
//   auto& e = GameObject::Create("Electric").AddComponent<ElectricBase>();
//   e.SetOwner(player); e.SetFunctionData(fn); e.SetTarget(enemy);   // strikes next frame
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "game/Weapon/AttackType/AttackBase.h"

class ElectricBase : public AttackBase {
 public:
  using TransformRef = engine::Ref<engine::Transform>;
  using DamageRoll = std::tuple<float, float, bool, bool>;

  float distance = 10.0f;
  float knockBackPower = 1.0f;
  engine::AnimationCurve knockBackCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  float chainAngleLimit = 90.0f;
  int maxChainCount = 3;
  int targetsPerChain = 1;
  float chainDistance = 5.0f;
  float damageFalloffPerChain = 0.3f;
  bool canRehitSameTarget = false;
  float shockDuration = 1.0f;
  engine::Ref<engine::GameObject> lightningVisualTemplate;
  engine::Ref<engine::GameObject> hitEffectTemplate;
  engine::Ref<engine::GameObject> shockEffectTemplate;
  bool IsLightningRod = false;
  bool IsElectroMagnet = false;
  float magnetPower = 0.0f;
  float magnetDuration = 0.0f;
  std::vector<engine::Ref<engine::Collider2D>> _overlapBuffer;
  engine::ContactFilter2D _enemyFilter2D;

  // Orders transforms by the distance from a centre to their collider's closest point.
  struct TransformSurfaceDistanceComparer {
    engine::Vector2 center;
    bool operator()(const TransformRef& a, const TransformRef& b) const;
    static float SurfaceDistance(engine::Vector2 center, engine::Transform& t);
  };

  ElectricBase();
  void SetLightningVisualTemplate(engine::GameObject* t) { lightningVisualTemplate = t; }
  void SetShockEffectTemplate(engine::GameObject* t) { shockEffectTemplate = t; }

  void InitFunctionData() override;
  void TriggerAttack();
  engine::Transform* FindClosestEnemy(engine::Vector3 center, float radius,
                                      const std::vector<TransformRef>* exclusions);
  const std::vector<TransformRef>& FindChainedEnemies(engine::Transform* parent, engine::Transform& current,
                                                      float radius,
                                                      const std::vector<TransformRef>& exclusions);
  DamageRoll CalculateDamage(BaseCharacterBehaviour* target);
  void ApplyEffectsAndVisuals(engine::Transform& target, float damage, float fixDamage, bool crit,
                              bool critFixed, engine::Vector3 boltStartPosition, int chainCount);
  void ApplyKnockback(BaseCharacterBehaviour& target);
  void ApplyVisualsOnly(engine::Transform& target, engine::Vector3 boltStartPosition);

  // What the last attack reached, level by level (level 0 = the first target), for tests.
  std::vector<std::vector<TransformRef>> lastChain;

  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}

 private:
  void Visuals(engine::Transform& target, engine::Vector3 boltStartPosition);
  bool InList(const std::vector<TransformRef>& list, const engine::Transform* t) const;
  using TransformSet = std::unordered_set<const engine::Transform*>;
  // The hop search against a set, so a long chain does not scan its member list per candidate.
  const std::vector<TransformRef>& Chained(engine::Transform* parent, engine::Transform& current,
                                           float radius, const TransformSet& exclusions);
  TransformSet exclusionSet_;
  bool fired_ = false;
  std::vector<TransformRef> found_;
  std::vector<std::pair<float, TransformRef>> sortBuffer_;
};
