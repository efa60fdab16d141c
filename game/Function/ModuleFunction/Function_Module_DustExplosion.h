#pragma once
// Module "DustExplosion": when a corroded enemy's stack is at its maximum, a blast on that
// enemy alone of stack x damage x optional_v_01, which ends its corrosion.
#include "game/Component/CC/CorrosionComponent.h"
#include "game/Function/ModuleFunction/Function_ModuleBase.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

class Function_Module_DustExplosion : public Function_ModuleBase {
 public:
  static constexpr const char* kEffectAddress = Addresses::kDustExplosionEffect;
  void ApplyFunction(CorrosionComponent& component, const BigDouble& damage) const;
};
