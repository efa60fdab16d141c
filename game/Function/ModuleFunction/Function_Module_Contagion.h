#pragma once
// Module "Contagion": when a corroded enemy dies, its stacks (times optional_v_01) spread to
// up to optional_v_03 living enemies within a circle of diameter optional_v_02.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/Component/CC/CorrosionComponent.h"
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class AttackBase;

class Function_Module_Contagion : public Function_ModuleBase {
 public:
  using HitCallback = std::function<void(BaseCharacterBehaviour*, AttackBase*)>;

  void ApplyFunction(int stack, BaseCharacterBehaviour& target, int maxStack, float damageInterval,
                     float duration, const CorrosionComponent::TickAction& tickAction,
                     const HitCallback& hitCallback, AttackBase* attack,
                     const CorrosionComponent::MaxStackAction& maxStackCallback);

 private:
  std::vector<engine::Ref<engine::Collider2D>> _colliderBuffer;
  std::array<engine::Ref<engine::Collider2D>, 32> _safeColliderArray{};
};
