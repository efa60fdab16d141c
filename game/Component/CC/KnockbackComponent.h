#pragma once
// Stacking pushes on a character: each push moves it a set distance (less its resistance)
// over a set time, its speed shaped by a curve. Pushes add up and end on their own; the
// owner carries the Knockback status while any push runs. Durations use the game clock.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class KnockbackComponent : public HalcyBehaviour {
 public:
  struct KnockbackData {
    engine::Vector3 direction;
    float power = 0.0f;
    // Each push keeps its own copy, so a caller may change or drop its curve afterwards.
    engine::AnimationCurve curve;
    float startTime = 0.0f;
    float duration = 0.0f;
    float curveIntegral = 1.0f;

    bool IsFinished(float now) const { return duration <= now - startTime; }
    engine::Vector3 GetCurrentVelocity(float now) const;
    static float CalculateCurveIntegral(const engine::AnimationCurve* curve);
  };

  std::vector<KnockbackData> activeKnockbacks;
  engine::Ref<BaseCharacterBehaviour> ownerCharacter;

  static KnockbackComponent& GetOrAddKnockbackComponent(engine::GameObject& object);

  void AddKnockback(engine::Vector3 direction, float distance, const engine::AnimationCurve& curve,
                    float duration);
  void AddKnockbackWithPower(engine::Vector3 direction, float power, const engine::AnimationCurve& curve,
                             float duration);
  int GetActiveKnockbackCount() const { return static_cast<int>(activeKnockbacks.size()); }
  engine::Vector3 GetTotalKnockbackVelocity() const;
  void ClearAllKnockbacks() { activeKnockbacks.clear(); }

  void OnStart() override {}
  void OnUpdate(float deltaTime) override;
};
