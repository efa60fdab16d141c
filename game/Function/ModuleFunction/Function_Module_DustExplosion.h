#pragma once
// Module "DustExplosion": when a corroded enemy's stack is at its maximum, a blast on that
// enemy alone of stack x damage x optional_v_01, which ends its corrosion.
#include "game/Component/CC/CorrosionComponent.h"
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_DustExplosion : public Function_ModuleBase {
 public:
  static constexpr const char* kEffectAddress = "Assets/Content/Effect/VFX_DustExplosion";
  void ApplyFunction(CorrosionComponent& component, const BigDouble& damage) const;
};
