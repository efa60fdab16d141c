/*
 * Runs one placed blast from countdown to release. Each update advances a single timer: first the
 * delay, which fills the indicator and ends in the first burst, then the interval that spaces the
 * extra bursts; once none remain, the object releases itself. A burst queries the area collider
 * and hands the EnemyBody colliders it finds to a callback, so damage is settled outside. Pull and
 * push run beside the bursts from the first update on, with a circle query of their own. Init must
 * run before the first update, because the default delay of 0 would burst at once.
 */
#include "game/Weapon/AttackType/ExplosionArea.h"

#include <algorithm>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Component/CC/BlowComponent.h"
#include "game/Component/CC/VaccumComponent.h"
#include "game/Function/CombatAssets.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

ExplosionArea::ExplosionArea() {
  _vaccumColliderBuffer.reserve(32);
  _blowColliderBuffer.reserve(32);
}

// Builds an S-shaped curve from 0 to 1, flat at both ends and steepest at the midpoint, where the
// slope is 2.
engine::AnimationCurve ExplosionArea::PushCurve() {
  engine::AnimationCurve c;
  c.AddKey(engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f));
  c.AddKey(engine::Keyframe(0.5f, 0.5f, 2.0f, 2.0f));
  c.AddKey(engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f));
  return c;
}

void ExplosionArea::SetExplosionWaitIndicator(float ratio) {
  // A NaN ratio (0/0 from a zero delay) would poison the scale; it shows full instead.
  const float r = ratio >= 0.0f ? std::min(ratio, 1.0f) : (ratio < 0.0f ? 0.0f : 1.0f);
  if (engine::GameObject* g = explosionWaitIndicator.Get()) engine::TransformOf(*g).SetLocalScale({r, r, r});
}

void ExplosionArea::Init(engine::GameObject* effectTemplate, engine::GameObject* additionalTemplate,
                         float delay, int count, float interval) {
  explosionEffectTemplate = effectTemplate;
  explosionEffectAdditionalTemplate = additionalTemplate;
  explosion_DelayTime = delay;
  explosion_AdditionalCount = count;
  explosion_AdditionalInterval = interval;
}

void ExplosionArea::SetVacuum(bool flag, float power, float duration) {
  isVaccum = flag;
  vaccumPower = power;
  vaccumDuration = duration;
}

void ExplosionArea::SetBlow(bool flag, float power, float duration) {
  isBlow = flag;
  blowPower = power;
  blowDuration = duration;
}

void ExplosionArea::SetActiveExplosionArea(bool active) {
  if (engine::GameObject* g = explosionWaitIndicator.Get()) engine::SetActive(*g, active);
}

// The audio callback has to be set before this runs, or the gauge start sound is skipped.
void ExplosionArea::OnStart() { PlayAudio(Enum_AttackEvent::Explosion_GaugeStart); }

void ExplosionArea::OnUpdate(float deltaTime) {
  if (released_) return;
  if (!isFirstExplosionTriggered) {
    currentDelayTimer += deltaTime;
    // A delay of 0 or less shows the indicator full at once rather than dividing by it.
    SetExplosionWaitIndicator(explosion_DelayTime > 0.0f ? currentDelayTimer / explosion_DelayTime : 1.0f);
    // With a delay of 1, two extra bursts and an interval of 0.5, bursts come at about 1.0, 1.5
    // and 2.0, and the release follows on the next update.
    if (currentDelayTimer >= explosion_DelayTime) {
      PlayAudio(Enum_AttackEvent::Explosion_GaugeEnd);
      TriggerExplosion();
      // Set only after the burst, because TriggerExplosion reads this flag to choose between the
      // first effect and the additional one.
      isFirstExplosionTriggered = true;
      remainingExplosions = explosion_AdditionalCount;
      additionalExplosionTimer = 0.0f;
      OffExplosionArea();
    }
  } else if (remainingExplosions <= 0) {
    released_ = true;
    ReleaseObject();
  } else {
    additionalExplosionTimer += deltaTime;
    if (additionalExplosionTimer >= explosion_AdditionalInterval) {
      isExtraExplosionTriggered = true;
      TriggerExplosion();
      remainingExplosions -= 1;
      // Restarts from zero instead of carrying the overshoot, so bursts are never closer together
      // than the interval.
      additionalExplosionTimer = 0.0f;
    }
  }
  // The world x scale is taken as a diameter: a scale of 4 gives a push radius of 2.
  const float range = transform().lossyScale().x;
  if (isVaccum) UpdatePush(true, range);
  if (isBlow) UpdatePush(false, range);
}

void ExplosionArea::TriggerExplosion() {
  ++burstCount;
  hitColliders.clear();
  contactFilter = engine::ContactFilter2D::Layers(engine::LayerMask::GetMask({"EnemyBody"}), true);
  if (engine::Collider2D* c = areaCollider.Get())
    engine::Physics2D::OverlapCollider(*c, contactFilter, hitColliders);
  engine::GameObject& self = gameObject();
  const bool extra = isExtraExplosionTriggered;
  for (const auto& ref : hitColliders) {
    engine::Collider2D* c = ref.Get();
    if (!c || !onContractTriggerAction) continue;
    onContractTriggerAction(self, c->gameObject(), extra);
  }
  // Extra bursts fall back to the first burst's effect when no additional template is set.
  engine::GameObject* effect = isFirstExplosionTriggered && explosionEffectAdditionalTemplate
                                   ? explosionEffectAdditionalTemplate.Get()
                                   : explosionEffectTemplate.Get();
  if (effect) {
    if (engine::GameObject* made = engine::Instantiate(engine::Ref<engine::GameObject>(effect),
                                                       transform().position(), transform().rotation()))
      engine::TransformOf(*made).SetLocalScale(transform().lossyScale());
  }
  if (onTriggerExplosionAction) onTriggerExplosionAction();
}

void ExplosionArea::UpdatePush(bool vacuum, float range) {
  engine::Ref<engine::GameObject>& vfx = vacuum ? vaccomVFX : blowVFX;
  // The effect is created once as a child of the area, so it follows the area's position and
  // scale. If the template is missing, the lookup is repeated on the next update.
  if (!vfx) {
    if (engine::GameObject* t = CombatTemplate(vacuum ? kVacuumEffectAddress : kBlowEffectAddress)) {
      engine::GameObject* made = engine::Instantiate(engine::Ref<engine::GameObject>(t), &transform());
      if (made) {
        engine::TransformOf(*made).SetLocalPosition({0.0f, 0.0f, 0.0f});
        engine::TransformOf(*made).SetLocalScale({1.0f, 1.0f, 1.0f});
      }
      vfx = made;
    }
  }
  auto& buffer = vacuum ? _vaccumColliderBuffer : _blowColliderBuffer;
  auto& done = vacuum ? vaccumEnemySet : blowEnemySet;
  const float duration = vacuum ? vaccumDuration : blowDuration;
  const float power = vacuum ? vaccumPower : blowPower;
  const engine::Vector3 p = transform().position();
  engine::Physics2D::OverlapCircle(
      {p.x, p.y}, range * 0.5f,
      engine::ContactFilter2D::Layers(engine::LayerMask::GetMask({"EnemyBody"}), true), buffer);
  for (const auto& ref : buffer) {
    engine::Collider2D* c = ref.Get();
    if (!c) continue;
    auto* body = c->GetComponent<CollisionTriggerBody>();
    BaseCharacterBehaviour* owner = body ? body->OwnerCharacter() : nullptr;
    // Characters skipped here are not marked as done. The negated test also rejects a NaN
    // duration.
    if (!owner || owner->isDead || !(duration > 0.0f)) continue;
    engine::Ref<engine::GameObject> key(&owner->gameObject());
    // Keyed by character and not by collider, so someone with several body colliders, or who stays
    // inside for many updates, is pushed once per area.
    if (done.count(key)) continue;
    if (vacuum) {
      auto& v = VaccumComponent::GetOrAddVaccumComponent(owner->gameObject());
      v.SetVaccumData(power, duration, &transform(), vaccumCurve, owner->GetResist());
    } else {
      auto& b = BlowComponent::GetOrAddBlowComponent(owner->gameObject());
      b.SetBlowData(power, duration, &transform(), blowCurve, owner->GetResist());
    }
    done.insert(key);
  }
}
