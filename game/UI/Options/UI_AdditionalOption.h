#pragma once
// The second options panel: noise effect, game speed, damage numbers and the DPS counter,
// all fields of the options save record, written and saved at each change.
#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/UI/Options/NumberSlider.h"
#include "game/UI/Options/ToggleButton.h"

class VolumeProfileControl;

class UI_AdditionalOption : public HalcyUIBehaviour {
 public:
  engine::Ref<ToggleButton> btn_DPSCounter;
  engine::Ref<ToggleButton> btn_DamageDebug;
  engine::Ref<ToggleButton> btn_NoiseEffect;
  engine::Ref<NumberSlider> slider_GameSpeed;
  engine::Ref<VolumeProfileControl> volumeProfileControl;

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
};
