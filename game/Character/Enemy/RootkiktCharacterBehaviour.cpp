/*
 * Drives both the enemy that hides others and the fade placed on each hidden one. On each cycle
 * ActivateStealth finds nearby enemies, gives each a StealthEffectComponent and starts its fade,
 * which then runs by itself through its phases. The caster remembers the latest group so that Die
 * can start their return early.
 */
#include "game/Character/Enemy/RootkiktCharacterBehaviour.h"

#include <algorithm>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/Enemy/KindMath.h"

StealthEffectComponent& StealthEffectComponent::GetOrAddStealthEffectComponent(engine::GameObject& object) {
  // Reusing the component keeps one fade per object, so a repeated stealth continues from its
  // current alpha.
  if (auto* s = engine::FindComponent<StealthEffectComponent>(object)) return *s;
  auto& s = engine::AddComponentTo<StealthEffectComponent>(object);
  s.targetSpriteRenderer = engine::FindComponentInChildren<engine::SpriteRenderer>(object, true);
  return s;
}

void StealthEffectComponent::ApplyStealth(float duration) {
  // Fading from the present alpha avoids a jump: applied at 0.5, it goes from 0.5 to 0 over the
  // full transition.
  from_ = alpha;
  elapsed_ = 0;
  hiddenFor_ = duration;
  phase_ = Phase::FadeOut;
}

void StealthEffectComponent::RemoveStealth() {
  from_ = alpha;
  elapsed_ = 0;
  phase_ = Phase::FadeIn;
}

void StealthEffectComponent::Update() {
  if (phase_ == Phase::None) return;
  elapsed_ += engine::Time::deltaTime();
  // A transition time of zero or less completes at once instead of dividing by it.
  const float k = transitionDuration > 0 ? std::clamp(elapsed_ / transitionDuration, 0.0f, 1.0f) : 1.0f;
  switch (phase_) {
    case Phase::FadeOut:
      alpha = from_ + (0.0f - from_) * k;
      if (k >= 1.0f) {
        // Set only once fully faded, and kept until the fade-in has finished.
        isStealthed_ = true;
        phase_ = Phase::Hidden;
        elapsed_ = 0;
      }
      break;
    case Phase::Hidden:
      // The hidden time starts after the fade-out, so with 0.3 s fades and a duration of 2 the
      // whole effect lasts about 2.6 s.
      if (elapsed_ >= hiddenFor_) {
        from_ = alpha;
        elapsed_ = 0;
        phase_ = Phase::FadeIn;
      }
      break;
    case Phase::FadeIn:
      alpha = from_ + (1.0f - from_) * k;
      if (k >= 1.0f) {
        isStealthed_ = false;
        phase_ = Phase::None;
      }
      break;
    case Phase::None: break;
  }
  // Only the alpha channel is replaced, so the tint survives; without a renderer the phases still
  // advance.
  if (engine::SpriteRenderer* r = targetSpriteRenderer.Get()) {
    engine::Color c = r->color();
    c.a = alpha;
    r->SetColor(c);
  }
}

void RootkiktCharacterBehaviour::InitStatus() {
  ReadTuning(
      {&moveSpeed, &stealthRange, &maintainDistance, &stealthCycle, &accelerationRate, &stealthDuration});
  EnemyCharacterBehaviour::InitStatus();
}

void RootkiktCharacterBehaviour::OnUpdate(float deltaTime) {
  EnemyMovement& m = Movement();
  if (!KindPreamble(m) || IsAbnormal(Enum_Abnormal::Shock)) return;
  const engine::Vector3 offset = kind::Planar(transform().position(), playerTransform->position());
  const float d = kind::Length(offset);
  // The speed scales with the distance error: by default, distance 6 gives 1.5, 4 gives 0 and 2
  // gives -1.5.
  const float desired = moveSpeed * std::clamp((d - maintainDistance) / maintainDistance, -1.0f, 1.0f);
  ApproachAlong(m, offset, desired, accelerationRate, deltaTime);
  float spin = baseRotationSpeed;
  if (isUsingStealthRotation) {
    spin = stealthRotationSpeed;
    stealthRotationTimer -= deltaTime;
    // This frame still uses the fast spin already chosen; the base spin returns on the next active
    // frame.
    if (stealthRotationTimer <= 0) isUsingStealthRotation = false;
  }
  m.continuousRotationSpeed = spin;
  stealthCooldown -= deltaTime;
  // The cooldown starts at zero, so the first active frame triggers a stealth.
  if (stealthCooldown <= 0) {
    ActivateStealth();
    stealthCooldown = stealthCycle;
  }
}

void RootkiktCharacterBehaviour::ActivateStealth() {
  PlayAudio(Enum_EnemyEvent::Rootkikt_Stealth, 1.0f);
  isUsingStealthRotation = true;
  stealthRotationTimer = stealthRotationDuration;
  ++stealths;
  stealthedEnemies.clear();
  std::vector<engine::Ref<engine::Collider2D>> hits;
  const engine::Vector3 p = transform().position();
  engine::Physics2D::OverlapCircle({p.x, p.y}, stealthRange, engine::ContactFilter2D::NoFilter(), hits);
  for (const auto& ref : hits) {
    engine::Collider2D* c = ref.Get();
    auto* body = c ? c->GetComponent<CollisionTriggerBody>() : nullptr;
    auto* enemy = body ? dynamic_cast<EnemyCharacterBehaviour*>(body->OwnerCharacter()) : nullptr;
    // Skips colliders without an enemy owner, the caster itself and the dead.
    if (!enemy || enemy == this || enemy->IsDead()) continue;
    StealthEffectComponent& s = StealthEffectComponent::GetOrAddStealthEffectComponent(enemy->gameObject());
    s.transitionDuration = stealthTransitionTime;
    s.ApplyStealth(stealthDuration);
    stealthedEnemies.emplace_back(enemy);
  }
}

void RootkiktCharacterBehaviour::Die(bool takeCall) {
  // Checked before the base call so that a repeated Die does not restart the fades. Enemies that
  // are already visible fade from 1 to 1, with no visible change.
  if (!isDead) {
    Movement().StopMovement();
    Movement().continuousRotationSpeed = 0;
    for (const auto& ref : stealthedEnemies)
      if (EnemyCharacterBehaviour* e = ref.Get(); e && !e->IsDead())
        if (auto* s = e->GetComponent<StealthEffectComponent>()) s->RemoveStealth();
    stealthedEnemies.clear();
  }
  EnemyCharacterBehaviour::Die(takeCall);
}
