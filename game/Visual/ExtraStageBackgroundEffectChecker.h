#pragma once
// The extra-stage background: shown while the noise option is on (polled every frame),
// drawn with the material of the highest cleared extra stage's effect row.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class ExtraStageBackgroundEffectChecker : public HalcyBehaviour {
 public:
  engine::Ref<engine::Image> image_Background;
  bool lastIsNoiseEffect = false;

 protected:
  void OnStart() override;
  void OnOnEnable() override;
  void OnUpdate(float deltaTime) override;

 private:
  void ApplyBackgroundMaterial();
  bool started_ = false;
};
