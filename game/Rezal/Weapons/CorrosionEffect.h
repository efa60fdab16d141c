#pragma once
// Corrosion on an enemy: stacks (one per pulse that reaches it, up to a maximum), deals
// damage per stack at a steady interval and wears off a set time after the last pulse.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Rezal {

class CorrosionEffect : public engine::Behaviour {
 public:
  int currentStacks = 0;
  float maxStacks = 0.0f;
  float damageInterval = 0.0f;
  float effectDuration = 0.0f;
  float damagePerStack = 0.0f;
  float durationTimer = 0.0f;
  float damageTickTimer = 0.0f;
  bool isInitialized = false;

  // Ignored once initialised.
  void Initialize(int stacksCap, float interval, float duration, float perStack,
                  const engine::Ref<engine::GameObject>& visualPrefab);
  // Back to the full duration, and one more stack below the cap.
  void RefreshStack();
  void ApplyDamage();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> visual_;
};

}  // namespace Rezal
