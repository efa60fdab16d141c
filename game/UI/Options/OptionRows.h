#pragma once
// The options popup's compound rows: the photosensitivity level buttons with their marks,
// the language list, and the hold-to-reset button with its fill.
#include <vector>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/UI/Button/HoldButton.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"

class Option_PSE : public HalcyUIBehaviour {
 public:
  // Levels 0, 1, 2 and one mark each.
  std::vector<engine::Ref<SimpleButton>> btn_PSEOption;
  std::vector<engine::Ref<engine::GameObject>> obj_PSEOption;

  // Clicks the button of level `value` as a player would.
  void InvokePSEOption(int value) {
    if (value >= 0 && value < static_cast<int>(btn_PSEOption.size()) && btn_PSEOption[value])
      btn_PSEOption[value]->InvokeClickButton();
  }
  // Shows only the mark of `level`.
  void ShowMark(int level) {
    for (int i = 0; i < static_cast<int>(obj_PSEOption.size()); ++i)
      if (engine::GameObject* g = obj_PSEOption[i].Get(); g && engine::ActiveSelf(*g) != (i == level))
        engine::SetActive(*g, i == level);
  }

 protected:
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
};

class Option_Language : public HalcyUIBehaviour {
 public:
  engine::Ref<engine::Dropdown> dropdown_Language;

 protected:
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
};

class Option_Reset : public HalcyUIBehaviour {
 public:
  engine::Ref<HoldButton> holdBtn_Reset;
  // Filled in proportion to the hold time.
  engine::Ref<engine::Image> holdFill_Reset;

  void SetFill(float amount) {
    if (holdFill_Reset) holdFill_Reset->SetFillAmount(amount);
  }

 protected:
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
};
