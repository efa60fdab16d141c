#pragma once
// Push away from an explosion centre for a while, its speed shaped by a curve. A centre
// never blows the same character twice; another centre replaces a running blow. Counts
// its time in frame deltas, so a pause holds it.
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class BigDouble;

class BlowComponent : public HalcyBehaviour {
 public:
  float blowPower = 0.0f;
  float blowDuration = 0.0f;
  engine::Ref<engine::Transform> blowTarget;
  engine::AnimationCurve blowCurve;
  float elapsedTime = 0.0f;
  bool isActive = false;

  static BlowComponent& GetOrAddBlowComponent(engine::GameObject& object);

  void SetBlowData(float power, float duration, engine::Transform* target,
                   const engine::AnimationCurve& curve, const BigDouble& resist);
  void StartBlow();
  void StopBlow() { isActive = false; }
  bool IsBlowActive() const { return isActive; }
  void MoveAwayFromTarget(float deltaTime);
  engine::Vector3 blowLastPosition() const { return _blowLastPosition; }

  void OnStart() override {}
  void OnUpdate(float deltaTime) override;

 private:
  engine::Vector3 _blowLastPosition{0.0f, 0.0f, 0.0f};
};
