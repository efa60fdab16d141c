#pragma once
// Stacking damage over time on a character. Each application adds stacks up to a maximum
// and restarts the duration (not the tick schedule); the maximum fires a callback on every
// application that finds it reached. Ticks call the attacker's tick action. Times use the
// game clock. Lives on the object of the character's scale transform.
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Utils/BigDoubleFwd.h"

namespace engine {
class GameObject;
}  // namespace engine

class CorrosionComponent : public HalcyBehaviour {
 public:
  struct CorrosionData {
    int currentStack = 0;
    int maxStack = 0;
    float damageInterval = 0.0f;
    float duration = 0.0f;
    float stackStartTime = 0.0f;
    float lastDamageTime = 0.0f;

    void AddStack(float now);
    void AddStack(int count, float now);
    bool IsMaxStack() const { return currentStack >= maxStack; }
    bool HasStack() const { return currentStack > 0; }
    bool IsExpired(float now) const { return duration <= now - stackStartTime; }
    bool ShouldDealDamage(float now) const {
      return currentStack > 0 && damageInterval <= now - lastDamageTime;
    }
    void MarkDamageDealt(float now) { lastDamageTime = now; }
  };
  using MaxStackAction = std::function<void(int, CorrosionComponent*)>;
  using TickAction = std::function<BigDouble(int, BaseCharacterBehaviour*)>;

  engine::Ref<BaseCharacterBehaviour> ownerCharacter;
  std::optional<CorrosionData> corrosionData;
  engine::Ref<engine::GameObject> vfxCorrosionTemplate;
  engine::Ref<engine::GameObject> vfxCorrosionInstance;
  MaxStackAction onMaxStack;
  TickAction onCorrosionTickAction;

  static CorrosionComponent& GetOrAddCorrosionComponent(engine::GameObject& object);

  void AddCorrosionStack(BaseCharacterBehaviour* owner, int maxStack, float damageInterval, float duration);
  void AddCorrosionStack(BaseCharacterBehaviour* owner, int startStack, int maxStack, float damageInterval,
                         float duration);
  void SetVfxCorrosionTemplate(engine::GameObject* t);
  void SetOnMaxStack(MaxStackAction a) { onMaxStack = std::move(a); }
  void SetOnCorrosionTickAction(TickAction a) { onCorrosionTickAction = std::move(a); }
  int GetCurrentStack() const { return corrosionData ? corrosionData->currentStack : 0; }
  bool IsCorrosive() const;
  void ClearCorrosion();

  void OnStart() override {}
  void OnUpdate(float deltaTime) override;

 private:
  void Apply(BaseCharacterBehaviour* owner, int stacks, int maxStack, float damageInterval, float duration);
};
