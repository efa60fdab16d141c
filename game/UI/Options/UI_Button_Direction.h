#pragma once
// An arrow button with a dim overlay shown while the direction is unavailable.
#include "engine/core/ObjectCalls.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/UI/Button/ButtonBaseBehaviour.h"

class UI_Button_Direction : public ButtonBaseBehaviour {
 public:
  engine::Ref<engine::GameObject> obj_Dim;

  void SetDim(bool dim) {
    if (engine::GameObject* g = obj_Dim.Get(); g && engine::ActiveSelf(*g) != dim) engine::SetActive(*g, dim);
  }

 protected:
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
};
