#pragma once
// Pull of one character toward another for a while (lives on the pulled one). Stops when
// the time is up or the pulled character is gone or dead; a lost owner leaves its last
// position as the goal. Counts frame deltas.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class ElectroMagnetComponent : public HalcyBehaviour {
 public:
  engine::Ref<BaseCharacterBehaviour> ownerCharacter;
  engine::Ref<BaseCharacterBehaviour> targetCharacter;
  float magnetPower = 0.0f;
  float magnetDuration = 0.0f;
  float elapsedTime = 0.0f;
  bool isActive = false;
  engine::Vector3 lastOwnerPosition{0.0f, 0.0f, 0.0f};

  static ElectroMagnetComponent& GetOrAddElectroMagnetComponent(engine::GameObject& componentTarget);
  void ApplyElectroMagnet(BaseCharacterBehaviour* owner, BaseCharacterBehaviour* target, float power,
                          float duration);

  void OnStart() override {}
  void OnUpdate(float deltaTime) override;
};
