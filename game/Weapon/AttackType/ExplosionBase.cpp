/*
 * Drives an explosion attack through a small state machine. StartExplosion arms it, the following
 * update moves it to Progress, and from there an ExplosionArea is placed, at once for a grenade or
 * when the attack speed allows for the weapon; the state is then End and can be armed again. The
 * area calls back through weak references, with ProcessHit for a reported body and
 * TriggerExplosion for a burst. A grenade puts a throw in front of this, whose countdown arms the
 * same machine. InitFunctionData must come first, since it fills the delays, speeds and module
 * flags the later steps read.
 */
#include "game/Weapon/AttackType/ExplosionBase.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Component/CC/KnockbackComponent.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Global.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/CombatTables.h"
#include "game/Function/ModuleFunction/Function_Module_Blow.h"
#include "game/Function/ModuleFunction/Function_Module_Concentrator.h"
#include "game/Function/ModuleFunction/Function_Module_Dropper.h"
#include "game/Function/ModuleFunction/Function_Module_Vaccum.h"
#include "game/Function/WeaponFunction/Function_Weapon_Extra_Grenade.h"
#include "game/Function/WeaponFunction/Function_Weapon_explosion.h"
#include "game/Visual/DebugDamageText.h"

namespace {
// Returns the unit vector, or zero for a near-zero length, so a target exactly on the centre
// yields no direction instead of a division by zero.
engine::Vector3 Direction(engine::Vector3 d) {
  const float len = d.magnitude();
  return len > 1e-5f ? d / len : engine::Vector3(0.0f, 0.0f, 0.0f);
}
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
}  // namespace

// Accepts a start only while idle or finished. A call during Start or Progress returns false and
// leaves the running cycle untouched.
bool ExplosionBase::StartExplosion() {
  if (progression != Enum_Progression::None && progression != Enum_Progression::End) return false;
  progression = Enum_Progression::Start;
  return true;
}

void ExplosionBase::SetScaler(float scale) {
  engine::Transform* s = scaler.Get();
  if (!s) return;
  // The base scale is written before the modules run, because they are handed the transform
  // itself. ProcessHit later reads its x scale as the blast diameter, so changing the scale also
  // changes the damage falloff.
  s->SetLocalScale({scale, scale, scale});
  if (!functionData || !functionData->weaponStat) return;
  functionData->weaponStat->ForEachModule<Function_Module_Concentrator>(
      [&](const Function_Module_Concentrator& c) { c.ApplyFunction_Area(*s); });
}

void ExplosionBase::InitFunctionData() {
  if (!functionData) return;
  // The name picks the branch and the cast confirms the type. If either fails, the method returns
  // early and the knockback and module settings below keep their earlier values too.
  const std::string& name = functionData->functionName;
  if (name == "Extra_Grenade") {
    auto* g = dynamic_cast<Function_Weapon_Extra_Grenade*>(functionData.get());
    if (!g) return;
    grenade_Speed = g->grenade_Speed();
    grenade_Decelerate = g->grenade_Decelerate();
    grenade_DelayTime = g->grenade_DelayTime();
    explosion_DelayTime = g->grenade_WaitTime();
    explosion_AdditionalCount = g->grenade_AdditionalCount();
    explosion_AdditionalInterval = g->explosion_AdditionalInterval();
    explosion_DamageDecayRate = g->explosion_DamageDecayRate();
  } else if (name == "Weapon_explosion") {
    auto* e = dynamic_cast<Function_Weapon_explosion*>(functionData.get());
    if (!e) return;
    explosion_DelayTime = e->explosion_DelayTime();
    explosion_AdditionalCount = e->explosion_AdditionalCount();
    explosion_AdditionalInterval = e->explosion_AdditionalInterval();
    explosion_DamageDecayRate = e->explosion_DamageDecayRate();
  } else {
    return;
  }
  WeaponStat* stat = functionData->weaponStat.get();
  if (!stat) return;
  // Knockback is the stat bonus plus the weapon's own base value; zero or less turns it off in
  // ApplyKnockback.
  knockBackPower = (stat->TotalStat.stat_common_knockback.Value() + stat->weaponData().knockback).ToFloat();
  stat->ForEachModule<Function_Module_Dropper>(
      [&](const Function_Module_Dropper& d) { d.ApplyFunction(IsDropper); });
  stat->ForEachModule<Function_Module_Vaccum>(
      [&](const Function_Module_Vaccum& v) { v.ApplyFunction(IsVaccum, vaccumPower, vaccumDuration); });
  stat->ForEachModule<Function_Module_Blow>(
      [&](const Function_Module_Blow& b) { b.ApplyFunction(IsBlow, blowPower, blowDuration); });
}

void ExplosionBase::OnAwake() {
  // A template assigned beforehand is kept; the shared one is only the fallback.
  if (!explosionAreaTemplate) explosionAreaTemplate = CombatTemplate(kAreaTemplateAddress);
  templateIndicatorRatio_ = 0.0f;
}

void ExplosionBase::OnUpdate(float deltaTime) {
  // Runs before the switch, so a countdown that ends in this update is seen as Start straight away
  // and the area is placed on the next update at the earliest.
  if (grenadeRunning_) StepGrenade(engine::Time::deltaTime());
  switch (progression) {
    case Enum_Progression::Start:
      lastAttackTime = 0.0f;
      progression = Enum_Progression::Progress;
      break;
    case Enum_Progression::Progress: {
      currentAttackTimer += deltaTime;
      Function_WeaponBase* f = functionData.get();
      // With no function data both casts give null, and the state simply stays in Progress.
      if (dynamic_cast<Function_Weapon_Extra_Grenade*>(f)) {
        InstantiateExplosionArea();
        progression = Enum_Progression::End;
      } else if (dynamic_cast<Function_Weapon_explosion*>(f) && f->weaponStat) {
        const float speed = f->weaponStat->GetFinalAttackSpeed().ToFloat();
        // Attack speed counts attacks per second: a speed of 2 asks for a gap of 0.5 between the
        // timer and the last attack. The check for a positive speed also keeps the division valid.
        if (speed > 0.0f && currentAttackTimer - lastAttackTime >= 1.0f / speed) {
          InstantiateExplosionArea();
          lastAttackTime = currentAttackTimer;
          progression = Enum_Progression::End;
        }
      }
      break;
    }
    default: break;
  }
  UpdateRotationAnimation(deltaTime);
}

void ExplosionBase::InstantiateExplosionArea() {
  // The parent is the explicit area parent if set, then the scaler, then this object. Under the
  // scaler the area inherits its size, which the push radius and the burst effect's scale are
  // taken from.
  engine::Transform* parent = areaParent ? areaParent.Get() : (scaler ? scaler.Get() : &transform());
  engine::GameObject* made =
      explosionAreaTemplate
          ? engine::Instantiate(explosionAreaTemplate, transform().position(), transform().rotation(), parent)
          : nullptr;
  auto* area = made ? engine::FindComponent<ExplosionArea>(*made) : nullptr;
  if (!area) {
    // An instance without an ExplosionArea would never release itself, so it is destroyed here.
    if (made) engine::Destroy(made);
    return;
  }
  // The ratio is zeroed in OnAwake, so a new indicator starts at no size until the area's first
  // update grows it.
  area->SetExplosionWaitIndicator(templateIndicatorRatio_);
  if (IsGrenade) {
    if (!grenadeExplosionEffectTemplate) grenadeExplosionEffectTemplate = explosionEffectTemplate;
    area->Init(grenadeExplosionEffectTemplate.Get(), explosionEffectAdditionalTemplate.Get(),
               explosion_DelayTime, explosion_AdditionalCount, explosion_AdditionalInterval);
    // Grenade areas play no gauge sounds; the throw has its own charge and explosion sounds.
    area->SetOnPlayAudio(nullptr);
  } else {
    area->Init(explosionEffectTemplate.Get(), explosionEffectAdditionalTemplate.Get(), explosion_DelayTime,
               explosion_AdditionalCount, explosion_AdditionalInterval);
    // Held weakly: an area outliving its explosion (a dropped one) falls silent.
    engine::Ref<ExplosionBase> self(this);
    area->SetOnPlayAudio([self](Enum_AttackEvent e) {
      if (ExplosionBase* s = self.Get()) s->PlayAudio(e);
    });
  }
  // The same weak hold covers damage and feedback: once this object is gone, an area that is still
  // alive reports its bursts to no one.
  engine::Ref<ExplosionBase> self(this);
  area->SetOnTriggerExplosionAction([self] {
    if (ExplosionBase* s = self.Get()) s->TriggerExplosion();
  });
  area->SetOnContractTriggerAction([self](engine::GameObject& a, engine::GameObject& body, bool extra) {
    if (ExplosionBase* s = self.Get()) s->ProcessHit(&a, body, extra);
  });
  // Detaches the area but keeps its world pose, so it stays where it was placed while this object
  // moves on.
  if (IsDropper) engine::TransformOf(*made).SetParent(nullptr, true);
  if (IsVaccum) area->SetVacuum(true, vaccumPower, vaccumDuration);
  if (IsBlow) area->SetBlow(true, blowPower, blowDuration);
  // Activation comes after all callbacks and settings are in place, because the area's OnStart
  // already plays a sound through its callback.
  engine::SetActive(*made, true);
  // A stage-long explosion places an area per attack: forget the released ones.
  placedAreas.erase(std::remove_if(placedAreas.begin(), placedAreas.end(),
                                   [](const engine::Ref<ExplosionArea>& a) { return !a; }),
                    placedAreas.end());
  placedAreas.emplace_back(area);
}

void ExplosionBase::ProcessHit(engine::GameObject* area, engine::GameObject& body, bool isExtra) {
  static const int enemyBody = engine::LayerMask::NameToLayer("EnemyBody");
  if (engine::LayerOf(body) != enemyBody) return;
  auto* marker = engine::FindComponent<CollisionTriggerBody>(body);
  BaseCharacterBehaviour* hit = marker ? marker->OwnerCharacter() : nullptr;
  if (!hit) return;
  Function_WeaponBase* f = functionData.get();
  // For any other function type the damage stays 0, yet the knockback, hit sound and listener
  // below still run.
  const bool ours =
      dynamic_cast<Function_Weapon_explosion*>(f) || dynamic_cast<Function_Weapon_Extra_Grenade*>(f);
  WeaponStat* stat = ours ? f->weaponStat.get() : nullptr;
  float damage = 0.0f;
  float fixDamage = 0.0f;
  bool crit = false;
  bool critFixed = false;
  if (stat) {
    const auto [d, fd, c1, c2] = stat->GetFinalDamage(Owner.Get(), hit, {});
    damage = d.ToFloat();
    fixDamage = fd.ToFloat();
    crit = c1;
    critFixed = c2;
  }
  // Distance is measured from the area, since a detached one may lie far from this object.
  const engine::Vector3 centre = area ? engine::TransformOf(*area).position() : transform().position();
  const float half = scaler ? 0.5f * scaler->localScale().x : 0.0f;
  const float d = (hit->transform().position() - centre).magnitude();
  // A zero-size scaler puts everything at the edge rather than dividing by zero.
  const float e = half > 0.0f ? Clamp01(d / half) : 1.0f;
  // Blends from full damage at the centre to the decay rate at the edge. With a scaler of 4 and a
  // rate of 0.6, a target 1 unit away gives e = 0.5 and a factor of 0.8, so 100 damage becomes 80.
  const float factor = 1.0f + (explosion_DamageDecayRate - 1.0f) * e;
  damage *= factor;
  fixDamage *= factor;
  if (isExtra && stat) {
    const float rate = stat->TotalStat.stat_explosion_extra_dmg_rate.Value().ToFloat();
    damage *= rate;
    fixDamage *= rate;
  }
  // Keeps the distance factor alone; the extra burst rate is not part of it.
  lastHitFactor = factor;
  ApplyDamageToTarget(*hit, damage, fixDamage);
  ApplyKnockback(area, *hit);
  PlayAudio(Enum_AttackEvent::Explosion_Hit);
  if (stat)
    DebugDamageText::CreateDamageText(&hit->gameObject(), stat->weaponData_Real->attack_type,
                                      BigDouble(damage), BigDouble(fixDamage), crit, critFixed,
                                      fmt::format(" (DropRate:{:.1f})", factor));
  if (AttackListener* l = onHit.Get()) l->OnHitAction(*hit, *this);
  if (hitSound) PlayHitSound();
}

void ExplosionBase::PlayHitSound() {
  // Through the effects channel, so the effects volume applies to every hit.
  Velkor::SoundManager::instance()->PlaySFX(hitSound, 1.0f, 1.0f);
}

void ExplosionBase::ApplyKnockback(engine::GameObject* area, BaseCharacterBehaviour& hit) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative power.
  if (!(knockBackPower > 0.0f)) return;
  const engine::Vector3 from = area ? engine::TransformOf(*area).position() : transform().position();
  const auto& global = CombatTables().Global();
  auto it = global.find(1);
  // The duration comes from row 1 of the global table and is 0 if that row does not exist.
  const float duration = it != global.end() ? it->second->Knockback_Duration : 0.0f;
  KnockbackComponent::GetOrAddKnockbackComponent(hit.gameObject())
      .AddKnockback(Direction(hit.transform().position() - from), knockBackPower, knockBackCurve, duration);
}

// Called by the area after a burst has reported its bodies, so hits are already settled when the
// shake and release are set off.
void ExplosionBase::TriggerExplosion() {
  if (animRoot) PlayRotationAnimation();
  if (onTriggerExplosionShake) onTriggerExplosionShake();
  if (IsGrenade) {
    if (grenade_explosionSound) Velkor::SoundManager::instance()->PlaySFX(grenade_explosionSound, 1.0f, 1.0f);
    DelayReleaseObject(0.1f);
  }
}

void ExplosionBase::PlayRotationAnimation() {
  if (!animRoot || !useRotationAnim) return;
  // Each burst picks a random side and restarts the swing, even if the last one is still playing.
  rotationDirection = engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
  rotationAnimTimer = 0.0f;
  isRotationAnimPlaying = true;
}

void ExplosionBase::UpdateRotationAnimation(float deltaTime) {
  if (!isRotationAnimPlaying || !animRoot || !useRotationAnim) return;
  rotationAnimTimer += deltaTime;
  const float t = rotationDuration > 0.0f ? Clamp01(rotationAnimTimer / rotationDuration) : 1.0f;
  // The pose is written before the end check, so the last step lands exactly on the curve's value
  // at 1.
  animRoot->SetLocalRotation(
      engine::Quaternion::Euler(0.0f, 0.0f, rotationCurve.Evaluate(t) * rotationDirection));
  if (t >= 1.0f) {
    isRotationAnimPlaying = false;
    rotationAnimTimer = 0.0f;
  }
}

void ExplosionBase::InitGrenadeEffects() {
  // Colours are recorded on the first throw only; a later throw could otherwise store a blink tint
  // as the original. The two lists share their indices, so they must grow together.
  if (!grenadeEffectsRecorded_) {
    grenadeEffectsRecorded_ = true;
    for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>()) {
      if (!r->enabled()) continue;
      grenadeSpriteRenderers.emplace_back(r);
      grenadeOriginalColors.push_back(r->color());
    }
  }
  // Drawn anew for each throw: an even chance picks the positive or the negative range, then a
  // speed within it.
  grenadeCurrentRotationSpeed =
      engine::Random::Value() > 0.5f
          ? engine::Random::Range(positiveRotationSpeedRange.x, positiveRotationSpeedRange.y)
          : engine::Random::Range(negativeRotationSpeedRange.x, negativeRotationSpeedRange.y);
}

// Resets all throw state, so the same object can be thrown again. The point only sets the
// direction; how far the grenade travels depends on speed and deceleration, and it may stop short
// of the point or pass it.
void ExplosionBase::ShootGrenade(engine::Vector3 point) {
  InitGrenadeEffects();
  grenadeDirection_ = Direction(point - transform().position());
  grenadeSpeedNow_ = grenade_Speed;
  grenadeStepTimer_ = 0.0f;
  // With no speed the grenade stays put, but the blink and countdown still run.
  grenadeMoving_ = grenadeSpeedNow_ > 0.0f;
  grenadeBlinkElapsed_ = 0.0f;
  grenadeBlinkTimer_ = 0.0f;
  grenadeBlinkInterval_ = blinkIntervalRange.x;
  currentPitch = 1.0f;
  grenadeCountdown_ = grenade_DelayTime;
  grenadeCountdownRunning_ = true;
  grenadeRunning_ = true;
}

// The throw's three timelines (movement, blink, start) and the colour pulses, advanced
// together once a frame by the engine frame time; a pause holds them with the hooks.
void ExplosionBase::StepGrenade(float dt) {
  if (grenadeMoving_) {
    transform().SetPosition(transform().position() + grenadeDirection_ * (grenadeSpeedNow_ * dt));
    if (animRoot)
      transform().SetRotation(engine::Quaternion::Euler(
          0.0f, 0.0f, transform().eulerAngles().z + dt * grenadeCurrentRotationSpeed));
    grenadeStepTimer_ += dt;
    if (grenadeStepTimer_ >= 0.1f) {
      // Speed drops in steps of 0.1 seconds, not smoothly. Starting at 5 with a deceleration of
      // 0.5, it stops after ten steps, having covered about 0.1 * (5 + 4.5 + ... + 0.5) = 2.75
      // units.
      grenadeSpeedNow_ = std::max(0.0f, grenadeSpeedNow_ - grenade_Decelerate);
      // Subtracting the step keeps the remainder, so uneven frame times do not stretch the
      // slowdown.
      grenadeStepTimer_ -= 0.1f;
    }
    if (!(grenadeSpeedNow_ > 0.0f)) grenadeMoving_ = false;
  }
  grenadeBlinkElapsed_ += dt;
  const float t = grenade_DelayTime > 0.0f ? Clamp01(grenadeBlinkElapsed_ / grenade_DelayTime) : 1.0f;
  grenadeBlinkTimer_ += dt;
  // The interval moves from the range's x to its y over the delay. For a range of 0.5 to 0.1 and a
  // delay of 2, it is 0.3 after 1 second. Past the delay it holds at y.
  grenadeBlinkInterval_ = blinkIntervalRange.x + (blinkIntervalRange.y - blinkIntervalRange.x) * t;
  if (grenadeBlinkTimer_ >= grenadeBlinkInterval_) {
    grenadeBlinkTimer_ = 0.0f;
    currentPitch += pitchIncrement;
    if (grenade_chargeSound)
      Velkor::SoundManager::instance()->PlaySFX(grenade_chargeSound, 1.0f, currentPitch);
    // The pulse lasts one current interval, so when intervals shrink it can overlap the next one.
    pulses_.push_back({grenadeBlinkInterval_, 0.0f});
  }
  // Pulses are stepped oldest first, so when two overlap the newer one writes the colour last and
  // an expiring pulse cannot wipe it out. Finished pulses are removed only after this step, in
  // which they restore the original colours.
  for (auto& p : pulses_) StepPulse(p, dt);
  pulses_.erase(std::remove_if(pulses_.begin(), pulses_.end(),
                               [](const ColorPulse& p) { return p.timer >= p.duration; }),
                pulses_.end());
  if (grenadeCountdownRunning_) {
    grenadeCountdown_ -= dt;
    if (grenadeCountdown_ <= 0.0f) {
      // Cleared so the countdown arms the explosion once per throw, while movement and blinking
      // may go on.
      grenadeCountdownRunning_ = false;
      StartExplosion();
    }
  }
}

void ExplosionBase::StepPulse(ColorPulse& pulse, float dt) {
  pulse.timer += dt;
  const float half = pulse.duration * 0.5f;
  const bool done = pulse.timer >= pulse.duration;
  for (std::size_t i = 0; i < grenadeSpriteRenderers.size(); ++i) {
    engine::SpriteRenderer* r = grenadeSpriteRenderers[i].Get();
    if (!r) continue;
    const engine::Color from = grenadeOriginalColors[i];
    engine::Color c = from;
    if (!done && half > 0.0f) {
      // Rises to the blink colour in the first half and falls back in the second. For a duration
      // of 0.4, k is 0.5 at 0.1, 1 at 0.2 and 0.5 again at 0.3.
      const float k =
          pulse.timer < half ? Clamp01(pulse.timer / half) : 1.0f - Clamp01((pulse.timer - half) / half);
      c = {from.r + (blinkColor.r - from.r) * k, from.g + (blinkColor.g - from.g) * k,
           from.b + (blinkColor.b - from.b) * k, from.a};
    }
    // Takes the renderer's current alpha, so a fade applied elsewhere is not undone by the pulse.
    c.a = r->color().a;
    r->SetColor(c);
  }
}

void ExplosionBase::OnOnDestroy() {
  if (grenadeRunning_) {
    // Movement and countdown can end by themselves and are logged only if still active; blinking
    // lasts as long as the throw runs.
    if (grenadeMoving_) engine::Log::Info("[ExplosionBase] Grenade movement cancelled");
    engine::Log::Info("[ExplosionBase] Grenade blink effect cancelled");
    if (grenadeCountdownRunning_) {
      engine::Log::Info("[ExplosionBase] Grenade start cancelled");
      StartExplosion();
    }
    grenadeRunning_ = false;
  }
  if (destroyAction) destroyAction(*this);
}
