#pragma once
// The damage-per-second readout: shown only with the DPS option on; every `updateInterval`
// of game time (also while paused) it shows the damage of the window divided by the
// window's real length, "#,##0.0".
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

class UI_DPS_Counter : public HalcyUIBehaviour {
 public:
  engine::Ref<engine::Text> t_DPS_Value;
  float updateInterval = 1.0f;
  BigDouble damageInCurrentInterval;
  float timeInCurrentInterval = 0.0f;
  BigDouble currentDPS;

  void OnTotalDamageChanged(const BigDouble& added);

 protected:
  void OnInitUIElement() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnOnDestroy() override;

 private:
  void Show();
  int handlerId_ = -1;
};
