/*
 * Moves a character by the sum of its running pushes. AddKnockback turns a wanted distance into a
 * speed factor, using the area under the curve; AddKnockbackWithPower converts its speed to a
 * distance and takes the same path. OnUpdate evaluates each push on the game clock, drops finished
 * ones and translates the transform once per frame.
 */
#include "game/Component/CC/KnockbackComponent.h"

#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "game/Component/CC/GameClock.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

// Both callers test IsFinished first, which keeps t below 1 here.
engine::Vector3 KnockbackComponent::KnockbackData::GetCurrentVelocity(float now) const {
  const float t = (now - startTime) / duration;
  return direction * (power * curve.Evaluate(t));
}

// Simpson's rule over 0 to 1 in 100 intervals: weight 1 at the ends, 4 at odd points, 2 at even
// ones, then a factor of 0.01 / 3. A constant curve of 1 sums to 2 + 200 + 98 = 300 and gives 1.
float KnockbackComponent::KnockbackData::CalculateCurveIntegral(const engine::AnimationCurve* curve) {
  if (!curve || curve->length() == 0) return 1.0f;
  float sum = curve->Evaluate(0.0f) + curve->Evaluate(1.0f);
  for (int i = 1; i <= 99; ++i) {
    const float w = (i % 2 == 1) ? 4.0f : 2.0f;
    sum += w * curve->Evaluate(static_cast<float>(i) * 0.01f);
  }
  return sum * 0.0033333332f;
}

KnockbackComponent& KnockbackComponent::GetOrAddKnockbackComponent(engine::GameObject& object) {
  if (auto* k = engine::FindComponent<KnockbackComponent>(object)) return *k;
  return engine::AddComponentTo<KnockbackComponent>(object);
}

void KnockbackComponent::AddKnockback(engine::Vector3 direction, float distance,
                                      const engine::AnimationCurve& curve, float duration) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // distances.
  if (!(distance > 0.0f)) return;
  if (direction.x * direction.x + direction.y * direction.y < 1e-10f) return;
  if (auto* owner = GetComponent<BaseCharacterBehaviour>()) ownerCharacter = owner;
  BaseCharacterBehaviour* owner = ownerCharacter.Get();
  if (owner && owner->IsImmovable()) return;
  const float resist = owner ? owner->GetResist().ToFloat() : 0.0f;

  const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  const engine::Vector3 dir = len > 1e-5f ? engine::Vector3(direction.x / len, direction.y / len, 0.0f)
                                          : engine::Vector3(0.0f, 0.0f, 0.0f);
  KnockbackData data;
  data.direction = dir;
  data.curve = curve;
  data.startTime = GameClock();
  data.duration = duration;
  data.curveIntegral = KnockbackData::CalculateCurveIntegral(&data.curve);
  // A flat-zero curve or a zero duration cannot carry any distance; dividing by it would
  // put infinities and NaN into the character's transform.
  const float span = data.curveIntegral * duration;
  if (span == 0.0f || !std::isfinite(span)) return;
  // Distance 3 over 0.5 s with an integral of 0.5 has a span of 0.25 and needs power 12; a
  // resistance of 0.25 cuts that to 9, so the push covers 2.25.
  data.power = (1.0f - resist) * (distance / span);
  if (!std::isfinite(data.power)) return;

  // Taken before the push is stored, so overlapping pushes add the status once; OnUpdate removes
  // it with the last of them.
  const bool wasEmpty = activeKnockbacks.empty();
  activeKnockbacks.push_back(std::move(data));
  if (wasEmpty && owner) owner->AddAbnormal(Enum_Abnormal::Knockback);
}

void KnockbackComponent::AddKnockbackWithPower(engine::Vector3 direction, float power,
                                               const engine::AnimationCurve& curve, float duration) {
  if (!(power > 0.0f)) return;
  if (direction.x * direction.x + direction.y * direction.y < 1e-10f) return;
  // The factor 0.5 cancels against a curve integral of 0.5, as a straight fall from 1 to 0 has, so
  // such a push starts at exactly the given power before resistance.
  AddKnockback({direction.x, direction.y, 0.0f}, power * duration * 0.5f, curve, duration);
}

engine::Vector3 KnockbackComponent::GetTotalKnockbackVelocity() const {
  const float now = GameClock();
  engine::Vector3 v(0.0f, 0.0f, 0.0f);
  for (const KnockbackData& k : activeKnockbacks)
    if (!k.IsFinished(now)) v = v + k.GetCurrentVelocity(now);
  return v;
}

void KnockbackComponent::OnUpdate(float deltaTime) {
  if (activeKnockbacks.empty()) return;
  const float now = GameClock();
  engine::Vector3 velocity(0.0f, 0.0f, 0.0f);
  // Runs backwards so that erasing an entry shifts only those already visited.
  for (std::size_t i = activeKnockbacks.size(); i-- > 0;) {
    if (activeKnockbacks[i].IsFinished(now)) {
      activeKnockbacks.erase(activeKnockbacks.begin() + static_cast<std::ptrdiff_t>(i));
      if (activeKnockbacks.empty())
        if (BaseCharacterBehaviour* owner = ownerCharacter.Get())
          owner->RemoveAbnormal(Enum_Abnormal::Knockback);
      continue;
    }
    velocity = velocity + activeKnockbacks[i].GetCurrentVelocity(now);
  }
  if (velocity.sqrMagnitude() >= 1e-10f) transform().Translate(velocity * deltaTime);
}
