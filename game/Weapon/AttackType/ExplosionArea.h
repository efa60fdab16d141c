#pragma once
// One explosion on the ground: a wait indicator that grows for a delay, a first burst that
// reports every enemy body inside the area's collider, extra bursts at an interval, and
// while the area lives an optional pull toward (vacuum) or push from (blow) its centre,
// once per character. The owning explosion decides what a reported body takes.
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "game/Component/CC/Enum_AttackEvent.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class ExplosionArea : public HalcyBehaviour {
 public:
  static constexpr const char* kVacuumEffectAddress = Addresses::kVacuumEffect;
  static constexpr const char* kBlowEffectAddress = Addresses::kBlowEffect;

  engine::Ref<engine::Collider2D> areaCollider;
  std::vector<engine::Ref<engine::Collider2D>> hitColliders;
  engine::ContactFilter2D contactFilter;
  engine::Ref<engine::GameObject> explosionWaitIndicator;
  engine::Ref<engine::GameObject> explosionEffectTemplate;
  engine::Ref<engine::GameObject> explosionEffectAdditionalTemplate;
  bool isVaccum = false;
  float vaccumPower = 0.0f;
  float vaccumDuration = 0.0f;
  bool isBlow = false;
  float blowPower = 0.0f;
  float blowDuration = 0.0f;
  float explosion_DelayTime = 0.0f;
  int explosion_AdditionalCount = 0;
  float explosion_AdditionalInterval = 0.0f;
  float currentDelayTimer = 0.0f;
  bool isFirstExplosionTriggered = false;
  int remainingExplosions = 0;
  float additionalExplosionTimer = 0.0f;
  bool isExtraExplosionTriggered = false;
  std::function<void(Enum_AttackEvent)> onPlayAudio;
  engine::AnimationCurve vaccumCurve = PushCurve();
  engine::AnimationCurve blowCurve = PushCurve();
  std::function<void()> onTriggerExplosionAction;
  std::function<void(engine::GameObject&, engine::GameObject&, bool)> onContractTriggerAction;
  engine::Ref<engine::GameObject> vaccomVFX;
  engine::Ref<engine::GameObject> blowVFX;
  std::unordered_set<engine::Ref<engine::GameObject>> vaccumEnemySet;
  std::unordered_set<engine::Ref<engine::GameObject>> blowEnemySet;
  std::vector<engine::Ref<engine::Collider2D>> _vaccumColliderBuffer;
  std::vector<engine::Ref<engine::Collider2D>> _blowColliderBuffer;
  // Bursts so far, for the owner's feedback and tests.
  int burstCount = 0;

  ExplosionArea();
  static engine::AnimationCurve PushCurve();

  void SetExplosionWaitIndicator(float ratio);
  void Init(engine::GameObject* effectTemplate, engine::GameObject* additionalTemplate, float delay,
            int count, float interval);
  void SetVacuum(bool flag, float power, float duration);
  void SetBlow(bool flag, float power, float duration);
  void SetOnPlayAudio(std::function<void(Enum_AttackEvent)> a) { onPlayAudio = std::move(a); }
  void SetOnTriggerExplosionAction(std::function<void()> a) { onTriggerExplosionAction = std::move(a); }
  void SetOnContractTriggerAction(std::function<void(engine::GameObject&, engine::GameObject&, bool)> a) {
    onContractTriggerAction = std::move(a);
  }
  void PlayAudio(Enum_AttackEvent e) {
    if (onPlayAudio) onPlayAudio(e);
  }
  void SetActiveExplosionArea(bool active);
  void OffExplosionArea() { SetActiveExplosionArea(false); }
  void RemoveExplosionArea() { ReleaseObject(); }
  void TriggerExplosion();

  void OnAwake() override {}
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  // The vacuum and the blow share one query-and-apply step.
  void UpdatePush(bool vacuum, float range);
  bool released_ = false;
};
