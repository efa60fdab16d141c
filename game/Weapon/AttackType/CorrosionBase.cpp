/*
 * Pulses a damage field and handles what its stacks do later on the enemies. OnUpdate times the
 * pulses; each one overlaps the area collider, lets the weapon's hit listener react and adds a
 * stack to the enemy's CorrosionComponent. Control returns through two callbacks stored in that
 * component, one for a damage tick and one for the maximum stack, and both lead to Spread when the
 * enemy is dead. SetPoison belongs before OnStart, which builds the contact filter only for the
 * field kind.
 */
#include "game/Weapon/AttackType/CorrosionBase.h"

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Routine.h"
#include "engine/core/Wait.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Component/CC/KnockbackComponent.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Global.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/CombatTables.h"
#include "game/Function/ModuleFunction/Function_Module_Contagion.h"
#include "game/Function/ModuleFunction/Function_Module_DustExplosion.h"
#include "game/Function/WeaponFunction/Function_Weapon_CorrosionParams.h"
#include "game/Visual/DebugDamageText.h"

namespace {
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
}  // namespace

// Refuses a poison object and a field already starting or running, so a second call can't reset
// the timers. A field stopped with StopCorrosion stands at End and can be started again.
bool CorrosionBase::StartCorrosion() {
  if (isPoison) return false;
  if (progression == Enum_Progression::Start || progression == Enum_Progression::Progress) return false;
  progression = Enum_Progression::Start;
  return true;
}

void CorrosionBase::SetScaler(float scale) {
  if (engine::Transform* s = scaler.Get()) s->SetLocalScale({scale, scale, scale});
}

// Turns off the collider's object, since poison has no area to overlap. Passing false clears the
// flag but leaves that object as it is.
void CorrosionBase::SetPoison(bool poison) {
  isPoison = poison;
  if (poison)
    if (engine::Collider2D* c = areaCollider.Get()) engine::SetActive(c->gameObject(), false);
}

void CorrosionBase::InitFunctionData() {
  if (!functionData) return;
  // Any function with the corrosion parameters (the corrosion kind, the poison extra).
  auto* p = dynamic_cast<Function_Weapon_CorrosionParams*>(functionData.get());
  if (!p) return;
  corrosion_MaxStack = p->corrosion_MaxStack();
  corrosion_DamageInterval = p->corrosion_DamageInterval();
  corrosion_Duration = p->corrosion_Duration();
  // The knockback is summed once, here, and later stat changes show only after another
  // InitFunctionData. Attack speed, by contrast, is read anew on each running update.
  if (WeaponStat* stat = p->weaponStat.get())
    knockBackPower = (stat->TotalStat.stat_common_knockback.Value() + stat->weaponData().knockback).ToFloat();
}

void CorrosionBase::OnStart() {
  if (!isPoison)
    contactFilter = engine::ContactFilter2D::Layers(engine::LayerMask::GetMask({"EnemyBody"}), true);
}

void CorrosionBase::OnUpdate(float deltaTime) {
  // The starting frame only resets the clock, so the first pulse comes a full interval later: at
  // speed 2, after 0.5 seconds.
  if (progression == Enum_Progression::Start) {
    currentAttackTimer = lastAttackTime = 0.0f;
    progression = Enum_Progression::Progress;
    return;
  }
  if (progression != Enum_Progression::Progress) return;
  currentAttackTimer += deltaTime;
  auto* f = dynamic_cast<Function_Weapon_corrosion*>(functionData.get());
  if (!f || !f->weaponStat) return;
  const float speed = f->weaponStat->GetFinalAttackSpeed().ToFloat();
  if (!(speed > 0.0f)) return;
  // At speed 4 the interval is 0.25. If the timer reads 0.26, a pulse fires and 0.26 becomes the
  // new base, so the next is due at 0.51. A long frame therefore gives one pulse, not a burst.
  if (currentAttackTimer - lastAttackTime >= 1.0f / speed) {
    CheckContactTriggers();
    CreateWaveIndicator();
    lastAttackTime = currentAttackTimer;
  }
}

void CorrosionBase::PerformCorrosionAttack() {
  CheckContactTriggers();
  CreateWaveIndicator();
}

void CorrosionBase::CheckContactTriggers() {
  engine::Collider2D* c = areaCollider.Get();
  if (!c) return;
  ++pulseCount;
  hitColliders.clear();
  engine::Physics2D::OverlapCollider(*c, contactFilter, hitColliders);
  for (const auto& ref : hitColliders)
    if (engine::Collider2D* hit = ref.Get()) ProcessHit(hit->gameObject());
}

void CorrosionBase::ProcessHit(engine::GameObject& object) {
  static const int enemyBody = engine::LayerMask::NameToLayer("EnemyBody");
  if (engine::LayerOf(object) != enemyBody) return;
  auto* body = engine::FindComponent<CollisionTriggerBody>(object);
  BaseCharacterBehaviour* character = body ? body->OwnerCharacter() : nullptr;
  if (!character) return;
  // The listener may destroy the target, so the weak reference is tested again before a stack is
  // added.
  const engine::Ref<BaseCharacterBehaviour> keep(character);
  if (AttackListener* l = onHit.Get()) l->OnHitAction(*character, *this);
  if (keep) ApplyCorrosionStack(*character);
}

// The closure is stored in a component on the enemy, which can outlive this object, so a raw this
// would dangle. Without the field or the target it returns Zero.
CorrosionComponent::TickAction CorrosionBase::TickAction() {
  engine::Ref<CorrosionBase> self(this);
  return [self](int stack, BaseCharacterBehaviour* hit) {
    CorrosionBase* s = self.Get();
    return s && hit ? s->onCorrosionTickAction(stack, hit) : BigDouble::Zero;
  };
}

CorrosionComponent::MaxStackAction CorrosionBase::MaxStackAction() {
  engine::Ref<CorrosionBase> self(this);
  return [self](int stack, CorrosionComponent* c) {
    if (CorrosionBase* s = self.Get()) s->OnMaxStack(stack, c);
  };
}

// The component sits on the object of the scale transform, so code that adds stacks must go
// through here to reach the same one.
CorrosionComponent& CorrosionBase::Prepare(BaseCharacterBehaviour& character) {
  return CorrosionComponent::GetOrAddCorrosionComponent(character.GetScaleTransform().gameObject());
}

void CorrosionBase::ApplyCorrosionStack(BaseCharacterBehaviour& character) {
  CorrosionComponent& c = Prepare(character);
  // Set before the stack is added, so a maximum reached in that call already reports to this
  // attack. Both callbacks are overwritten each time: the attack that stacked last gets the ticks
  // and the maximum-stack reaction.
  c.onMaxStack = MaxStackAction();
  c.AddCorrosionStack(&character, corrosion_MaxStack, corrosion_DamageInterval, corrosion_Duration);
  c.onCorrosionTickAction = TickAction();
}

void CorrosionBase::ApplyCorrosionStack_Poison(BaseCharacterBehaviour& character) {
  CorrosionComponent& c = Prepare(character);
  if (functionData && functionData->weaponStat)
    c.vfxCorrosionTemplate = CombatTemplate(functionData->weaponStat->BeshotVFX_Path());
  c.onMaxStack = MaxStackAction();
  c.AddCorrosionStack(&character, corrosion_MaxStack, corrosion_DamageInterval, corrosion_Duration);
  c.onCorrosionTickAction = TickAction();
}

CorrosionBase::DamageRoll CorrosionBase::CalculateDamage(BaseCharacterBehaviour* character) {
  Function_WeaponBase* f = functionData.get();
  const bool ours =
      dynamic_cast<Function_Weapon_corrosion*>(f) || dynamic_cast<Function_Weapon_Extra_Poison*>(f);
  if (!ours || !f->weaponStat) return {0.0f, 0.0f, false, false};
  const auto [d, fd, c1, c2] = f->weaponStat->GetFinalDamage(Owner.Get(), character, {});
  return {d.ToFloat(), fd.ToFloat(), c1, c2};
}

BigDouble CorrosionBase::onCorrosionTickAction(int stack, BaseCharacterBehaviour* hit) {
  const engine::Ref<BaseCharacterBehaviour> keep(hit);
  const auto [d, f, crit, critFixed] = CalculateDamage(hit);
  // Both parts grow with the stack: 3 stacks with a roll of 10 and 2 give 30 and 6, and the tick
  // returns 36.
  const float damage = static_cast<float>(stack) * d;
  const float fixDamage = static_cast<float>(stack) * f;
  ApplyDamageToTarget(*hit, damage, fixDamage);
  // The damage step may have destroyed the enemy; the amount is still returned, but nothing
  // touches the enemy any more.
  if (!keep) return BigDouble(damage + fixDamage);
  PlayAudio(Enum_AttackEvent::Corrision_Hit);
  if (functionData && functionData->weaponStat)
    DebugDamageText::CreateDamageText(&hit->gameObject(), functionData->weaponStat->AttackType(),
                                      BigDouble(damage), BigDouble(fixDamage), crit, critFixed,
                                      fmt::format("{0} Stack", stack));
  ApplyKnockback(*hit);
  if (hit->isDead) Spread(stack, *hit);
  return BigDouble(damage + fixDamage);
}

void CorrosionBase::Spread(int stack, BaseCharacterBehaviour& dead) {
  if (!functionData || !functionData->weaponStat) return;
  const WeaponStat& stat = *functionData->weaponStat;
  if (!stat.HasModuleOf<Function_Module_Contagion>()) return;
  // A copy, so the callback doesn't need this object to stay alive; the listener itself watches
  // the weapon weakly.
  const AttackBase::Listener hitListener = onHit;
  const Function_Module_Contagion::HitCallback hitCallback = [hitListener](BaseCharacterBehaviour* c,
                                                                           AttackBase* a) {
    if (AttackListener* l = hitListener.Get(); l && c && a) l->OnHitAction(*c, *a);
  };
  stat.ForEachModule<Function_Module_Contagion>([&](Function_Module_Contagion& contagion) {
    contagion.ApplyFunction(stack, dead, corrosion_MaxStack, corrosion_DamageInterval, corrosion_Duration,
                            TickAction(), hitCallback, this, MaxStackAction());
  });
}

void CorrosionBase::ApplyKnockback(BaseCharacterBehaviour& character) {
  if (!(knockBackPower > 0.0f)) return;
  const auto& global = CombatTables().Global();
  auto it = global.find(1);
  const float duration = it != global.end() ? it->second->Knockback_Duration : 0.0f;
  engine::Vector3 d = character.transform().position() - transform().position();
  const float len = d.magnitude();
  // An enemy right on the centre has no direction to be pushed in; the zero vector avoids a
  // division by almost zero. Otherwise an offset of (3, 4, 0) has length 5 and becomes (0.6, 0.8,
  // 0).
  d = len > 1e-5f ? d / len : engine::Vector3(0.0f, 0.0f, 0.0f);
  KnockbackComponent::GetOrAddKnockbackComponent(character.gameObject())
      .AddKnockback(d, knockBackPower, knockBackCurve, duration);
}

void CorrosionBase::OnMaxStack(int stack, CorrosionComponent* component) {
  if (!component) return;
  BaseCharacterBehaviour* character = component->ownerCharacter.Get();
  if (!character) return;
  const engine::Ref<BaseCharacterBehaviour> keep(character);
  if (functionData && functionData->weaponStat)
    if (const WeaponStat& stat = *functionData->weaponStat;
        stat.HasModuleOf<Function_Module_DustExplosion>()) {
      // One roll serves all DustExplosion modules, and only its first part, without the fixed
      // damage, is passed on.
      const float damage = std::get<0>(CalculateDamage(character));
      stat.ForEachModule<Function_Module_DustExplosion>([&](const Function_Module_DustExplosion& dust) {
        dust.ApplyFunction(*component, BigDouble(damage));
      });
    }
  if (keep && character->isDead) Spread(stack, *character);
}

void CorrosionBase::CreateWaveIndicator() {
  if (!waveIndicatorTemplate || !areaCollider || !areaScaler) return;
  engine::GameObject* made = engine::Instantiate(waveIndicatorTemplate, areaScaler->position(),
                                                 engine::Quaternion::identity, areaScaler.Get());
  if (!made) return;
  auto* f = dynamic_cast<Function_Weapon_corrosion*>(functionData.get());
  if (f && f->weaponStat) {
    const float speed = f->weaponStat->GetFinalAttackSpeed().ToFloat();
    // Growth lasts one attack interval, so the indicator is full when the next pulse is due: 0.5
    // seconds at speed 2. With a fade of 0.35 it lives about 0.85 seconds and overlaps its
    // successor.
    StartRoutine(WaveIndicatorAnimation(engine::Ref<engine::GameObject>(made),
                                        speed > 0.0f ? 1.0f / speed : 0.0f, fadeOutDuration));
  }
}

// Spans many frames, so the indicator is held weakly and tested after each wait; it may be
// destroyed in between.
engine::Routine CorrosionBase::WaveIndicatorAnimation(engine::Ref<engine::GameObject> indicator,
                                                      float scaleUpDuration, float fadeOut) {
  PlayAudio(Enum_AttackEvent::Corrision_GaugeStart);
  auto* sprite = indicator ? engine::FindComponent<engine::SpriteRenderer>(*indicator) : nullptr;
  if (!sprite) {
    engine::Log::Warning("[CorrosionBase] The wave indicator template has no sprite renderer");
    if (indicator) engine::Destroy(indicator.Get());
    co_return;
  }
  float timer = 0.0f;
  while (timer < scaleUpDuration) {
    co_await engine::WaitForNextFrame();
    if (!indicator) co_return;
    timer += engine::Time::deltaTime();
    const float s = Clamp01(scaleUpDuration > 0.0f ? timer / scaleUpDuration : 1.0f);
    engine::TransformOf(*indicator).SetLocalScale({s, s, s});
  }
  if (indicator) engine::TransformOf(*indicator).SetLocalScale({1.0f, 1.0f, 1.0f});
  PlayAudio(Enum_AttackEvent::Corrision_GaugeEnd);
  timer = 0.0f;
  const engine::Ref<engine::SpriteRenderer> spriteRef(sprite);
  const float startAlpha = sprite->color().a;
  while (indicator && spriteRef) {
    co_await engine::WaitForNextFrame();
    if (!indicator || !spriteRef) co_return;
    timer += engine::Time::deltaTime();
    engine::Color c = spriteRef->color();
    // From an alpha of 0.8 and a fade of 0.35, the sprite has 0.4 left after 0.175 seconds. A fade
    // of zero or less gives alpha 0 on the first frame, and the object is destroyed in that same
    // pass.
    c.a = startAlpha * (1.0f - Clamp01(fadeOut > 0.0f ? timer / fadeOut : 1.0f));
    spriteRef->SetColor(c);
    if (timer >= fadeOut) {
      engine::Destroy(indicator.Get());
      co_return;
    }
  }
}

void CorrosionBase::OnOnDestroy() {
  if (destroyAction) destroyAction(*this);
}
