#pragma once
// The player's HP bar: an intro that fills the bar and counts the label up to the maximum
// over 0.8 s of game time, then the bar slides to the player's health ratio and the label
// shows "current/max". It also carries the corruption readout the stage corruption drives.
#include <optional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/Input/FloatBuffer.h"

class PlayerCharacterBehaviour;

class UI_PlayerHP : public HalcyUIBehaviour {
 public:
  static constexpr float kIntroDuration = 0.8f;

  engine::Ref<engine::Image> hp_Fill;
  engine::Ref<PlayerCharacterBehaviour> playerCharacter;
  engine::Ref<engine::GameObject> corruption_Root;
  engine::Ref<engine::Text> t_Corruption_Value;
  engine::Ref<engine::Text> t_hp_inner;
  engine::Ref<FloatBuffer> hpBuffer;
  bool isInitialized = false;
  float transitionDuration = 0.3f;

  // Shows or hides the corruption readout (only when the state differs).
  void SetCorruptionRoot(bool shown);
  bool IsCorruptionRootActive() const;
  // The readout shows the shortfall as the number's plain text.
  void SetCorruptionValue(float value);

 protected:
  void OnInitUIElement() override {}
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  void ShowHp(long long current, long long max);
  std::optional<std::pair<long long, long long>> shownHp_;  // what the label shows now
};
