#pragma once
// Tweens the local scale of its own object between start and end.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/HalcyFramework/UI/ObjTween.h"

class ObjTweenScale : public ObjTween {
 public:
  engine::Vector3 start{1, 1, 1};
  engine::Vector3 end{1, 1, 1};
  engine::Ref<engine::Transform> objTransform;

  void Play(bool isReverse) override;
  void ResetToStart() override;
  void ResetToEnd() override;

 protected:
  void Awake() override;
};
