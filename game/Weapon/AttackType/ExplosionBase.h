#pragma once
// The attack object of the explosion weapon (one per stage, a child of the weapon) and of
// the grenade extra (one per throw). Each started cycle places one ExplosionArea; the
// explosion decides what a burst does to each body it reports: damage falling from 1 at
// the centre to the decay rate at the edge, the extra-burst rate, knockback and sound.
// A grenade is thrown, slows in 0.1 s steps, spins and blinks, then starts its cycle.
//
//   auto& e = object.AddComponent<ExplosionBase>();
//   e.SetOwner(player); e.SetFunctionData(weapon.GetFunctionData("Weapon_explosion"));
//   e.SetScaler(area); e.StartExplosion();
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Sound/SoundManager.h"
#include "game/Weapon/AttackType/AttackBase.h"
#include "game/Weapon/AttackType/Enum_Progression.h"
#include "game/Weapon/AttackType/ExplosionArea.h"

class ExplosionBase : public AttackBase {
 public:
  static constexpr const char* kAreaTemplateAddress = Addresses::kExplosionArea;

  bool IsGrenade = false;
  float explosion_DelayTime = 0.0f;
  int explosion_AdditionalCount = 0;
  float explosion_AdditionalInterval = 0.0f;
  float explosion_DamageDecayRate = 0.0f;
  float currentAttackTimer = 0.0f;
  float lastAttackTime = 0.0f;
  engine::Ref<engine::Transform> animRoot;
  engine::Ref<engine::Transform> scaler;
  // The area prototype (a registered template); copies go under areaParent, or under this
  // object when none is set, so an area follows its explosion unless detached.
  engine::Ref<engine::GameObject> explosionAreaTemplate;
  engine::Ref<engine::Transform> areaParent;
  engine::Ref<engine::GameObject> explosionEffectTemplate;
  engine::Ref<engine::GameObject> explosionEffectAdditionalTemplate;
  Velkor::SoundManager::Clip hitSound;
  engine::AnimationCurve knockBackCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  float knockBackPower = 0.0f;
  Enum_Progression progression = Enum_Progression::None;
  bool useRotationAnim = true;
  float rotationDuration = 0.5f;
  engine::AnimationCurve rotationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 360.0f);
  bool isRotationAnimPlaying = false;
  float rotationAnimTimer = 0.0f;
  float rotationDirection = 1.0f;
  bool IsDropper = false;
  bool IsVaccum = false;
  float vaccumPower = 0.0f;
  float vaccumDuration = 0.0f;
  bool IsBlow = false;
  float blowPower = 0.0f;
  float blowDuration = 0.0f;
  float grenade_Speed = 0.0f;
  float grenade_Decelerate = 0.0f;
  float grenade_DelayTime = 0.0f;
  engine::Vector2 positiveRotationSpeedRange{90.0f, 180.0f};
  engine::Vector2 negativeRotationSpeedRange{-180.0f, -90.0f};
  engine::Color blinkColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Vector2 blinkIntervalRange{0.5f, 0.1f};
  engine::Ref<engine::GameObject> grenadeExplosionEffectTemplate;
  std::vector<engine::Ref<engine::SpriteRenderer>> grenadeSpriteRenderers;
  std::vector<engine::Color> grenadeOriginalColors;
  float grenadeCurrentRotationSpeed = 0.0f;
  float currentPitch = 1.0f;
  float pitchIncrement = 0.1f;
  Velkor::SoundManager::Clip grenade_chargeSound;
  Velkor::SoundManager::Clip grenade_explosionSound;
  std::function<void()> onTriggerExplosionShake;
  std::function<void(ExplosionBase&)> destroyAction;
  // Areas placed and not yet released, for the weapon's readout and tests.
  std::vector<engine::Ref<ExplosionArea>> placedAreas;
  // The drop factor of the last hit (shown in its damage number).
  float lastHitFactor = 1.0f;

  bool StartExplosion();
  void SetScaler(float scale);
  void ShootGrenade(engine::Vector3 point);
  void SetGrenade(bool grenade) { IsGrenade = grenade; }
  void SetDestroyAction(std::function<void(ExplosionBase&)> a) { destroyAction = std::move(a); }
  void SetTemplateExplosionWaitIndicator(float ratio) { templateIndicatorRatio_ = ratio; }
  void TriggerExplosion();
  void ProcessHit(engine::GameObject* area, engine::GameObject& body, bool isExtra);
  void PlayRotationAnimation();
  void UpdateRotationAnimation(float deltaTime);
  // The grenade's throw speed now (0 once it has stopped).
  float GrenadeSpeed() const { return grenadeMoving_ ? grenadeSpeedNow_ : 0.0f; }
  float GrenadeBlinkInterval() const { return grenadeBlinkInterval_; }

  void InitFunctionData() override;
  void OnAwake() override;
  void OnStart() override {}
  void OnUpdate(float deltaTime) override;
  void OnStopUpdate() override {}
  void OnOnDestroy() override;

 private:
  struct ColorPulse {
    float duration = 0.0f;
    float timer = 0.0f;
  };
  void InstantiateExplosionArea();
  void ApplyKnockback(engine::GameObject* area, BaseCharacterBehaviour& hit);
  void PlayHitSound();
  void InitGrenadeEffects();
  void StepGrenade(float dt);
  void StepPulse(ColorPulse& pulse, float dt);

  float templateIndicatorRatio_ = 0.0f;
  bool grenadeRunning_ = false;
  bool grenadeMoving_ = false;
  bool grenadeCountdownRunning_ = false;
  bool grenadeEffectsRecorded_ = false;
  engine::Vector3 grenadeDirection_{0.0f, 0.0f, 0.0f};
  float grenadeSpeedNow_ = 0.0f;
  float grenadeStepTimer_ = 0.0f;
  float grenadeBlinkElapsed_ = 0.0f;
  float grenadeBlinkTimer_ = 0.0f;
  float grenadeBlinkInterval_ = 0.0f;
  float grenadeCountdown_ = 0.0f;
  std::vector<ColorPulse> pulses_;
};
