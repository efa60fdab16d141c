#pragma once
// Shock: a shocked enemy can neither move nor attack. A new shock replaces the remaining
// time (never adds to it); the owner holds one Shock count from the first shock to the
// clear, however often it is refreshed. Times use the game clock.
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Component/CC/Enum_AttackEvent.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class ElectricComponent : public HalcyBehaviour {
 public:
  struct ShockData {
    float duration = 0.0f;
    float startTime = 0.0f;
  };

  engine::Ref<BaseCharacterBehaviour> ownerCharacter;
  engine::Ref<engine::GameObject> effectTarget;
  std::optional<ShockData> shockData;
  engine::Ref<engine::GameObject> vfxShockTemplate;
  engine::Ref<engine::GameObject> vfxShockInstance;
  bool wasMovementDisabled = false;
  std::function<void(Enum_AttackEvent)> onPlayAudio;

  static ElectricComponent& GetOrAddElectricComponent(engine::GameObject& componentTarget,
                                                      engine::GameObject* effectTarget);

  void ApplyShock(float duration, engine::GameObject* shockEffectTemplate = nullptr);
  void RefreshDuration(float duration);
  bool IsShocked() const { return shockData.has_value(); }
  float GetRemainingShockTime() const;
  void ClearShock();
  void SetVfxShockTemplate(engine::GameObject* t) { vfxShockTemplate = t; }
  void SetOnPlayAudio(std::function<void(Enum_AttackEvent)> a) { onPlayAudio = std::move(a); }
  void PlayAudio(Enum_AttackEvent e) {
    if (onPlayAudio) onPlayAudio(e);
  }

  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnOnDestroy() override { ClearShock(); }

 private:
  void ShowEffect();
  void DisableMovement();
};
