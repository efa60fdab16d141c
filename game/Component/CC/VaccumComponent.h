#pragma once
// Pull toward an explosion centre for a while; the blow's counterpart. It does not stop at
// the centre, so a character can pass it and be pulled back.
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class BigDouble;

class VaccumComponent : public HalcyBehaviour {
 public:
  float vaccumPower = 0.0f;
  float vaccumDuration = 0.0f;
  engine::Ref<engine::Transform> vaccumTarget;
  engine::AnimationCurve vaccumCurve;
  float elapsedTime = 0.0f;
  bool isActive = false;

  static VaccumComponent& GetOrAddVaccumComponent(engine::GameObject& object);

  void SetVaccumData(float power, float duration, engine::Transform* target,
                     const engine::AnimationCurve& curve, const BigDouble& resist);
  void StartVaccum();
  void StopVaccum() { isActive = false; }
  bool IsVaccumActive() const { return isActive; }
  void MoveTowardsTarget(float deltaTime);
  engine::Vector3 vaccumLastPosition() const { return _vaccumLastPosition; }

  void OnStart() override {}
  void OnUpdate(float deltaTime) override;

 private:
  engine::Vector3 _vaccumLastPosition{0.0f, 0.0f, 0.0f};
};
