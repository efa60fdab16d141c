#pragma once
// The attack object of the corrosion weapon (one field per stage, centred on the weapon)
// and of the poison extra (no field; it only applies stacks for the weapon's hit handler).
// Once started, the field pulses at the weapon's final attack speed: every enemy body inside
// gains one corrosion stack. The enemies' corrosion components call back here for the tick
// damage (stack x a fresh roll), the maximum-stack reaction (DustExplosion) and the spread
// on death (Contagion). Those callbacks hold this object weakly: a tick after the field is
// gone does nothing.
//
//   auto& c = object.AddComponent<CorrosionBase>();
//   c.SetOwner(player); c.SetFunctionData(fn); c.SetScaler(area); c.StartCorrosion();
#include <functional>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "game/Component/CC/CorrosionComponent.h"
#include "game/Weapon/AttackType/AttackBase.h"
#include "game/Weapon/AttackType/Enum_Progression.h"

class CorrosionBase : public AttackBase {
 public:
  using DamageRoll = std::tuple<float, float, bool, bool>;

  int corrosion_MaxStack = 0;
  float corrosion_DamageInterval = 0.0f;
  float corrosion_Duration = 0.0f;
  float currentAttackTimer = 0.0f;
  float lastAttackTime = 0.0f;
  std::vector<engine::Ref<engine::Collider2D>> hitColliders;
  engine::ContactFilter2D contactFilter;
  engine::Ref<engine::Transform> scaler;
  engine::Ref<engine::Collider2D> areaCollider;
  engine::Ref<engine::Transform> areaScaler;
  engine::Ref<engine::GameObject> waveIndicatorTemplate;
  float fadeOutDuration = 0.35f;
  engine::AnimationCurve knockBackCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  float knockBackPower = 0.0f;
  Enum_Progression progression = Enum_Progression::None;
  bool isPoison = false;
  std::function<void(CorrosionBase&)> destroyAction;
  // Pulses so far, for the weapon's readout and tests.
  int pulseCount = 0;

  bool StartCorrosion();
  void StopCorrosion() { progression = Enum_Progression::End; }
  void SetScaler(float scale);
  void SetPoison(bool poison);
  void SetDestroyAction(std::function<void(CorrosionBase&)> a) { destroyAction = std::move(a); }
  void InitFunctionData() override;
  void PerformCorrosionAttack();
  void CheckContactTriggers();
  void CreateWaveIndicator();
  void ProcessHit(engine::GameObject& object);
  void ApplyCorrosionStack(BaseCharacterBehaviour& character);
  void ApplyCorrosionStack_Poison(BaseCharacterBehaviour& character);
  BigDouble onCorrosionTickAction(int stack, BaseCharacterBehaviour* hit);
  DamageRoll CalculateDamage(BaseCharacterBehaviour* character);
  void ApplyKnockback(BaseCharacterBehaviour& character);
  void OnMaxStack(int stack, CorrosionComponent* component);

  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnOnDestroy() override;

 private:
  engine::Routine WaveIndicatorAnimation(engine::Ref<engine::GameObject> indicator, float scaleUpDuration,
                                         float fadeOut);
  CorrosionComponent& Prepare(BaseCharacterBehaviour& character);
  void Spread(int stack, BaseCharacterBehaviour& dead);
  CorrosionComponent::TickAction TickAction();
  CorrosionComponent::MaxStackAction MaxStackAction();
};
