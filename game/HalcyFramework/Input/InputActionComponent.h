#pragma once
// Base of components that read input on behalf of another component; it only keeps
// that component.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class InputActionComponent : public HalcyBehaviour {
 public:
  engine::Ref<engine::Component> targetBehaviour;

  void InitInputAction(engine::Component* component) { targetBehaviour = component; }

  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
};
