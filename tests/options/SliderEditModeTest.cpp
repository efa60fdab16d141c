// The slider's gamepad edit mode takes input from the owner that had it and gives it back
// to that owner when the mode ends.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/UI/Options/NumberSlider.h"

namespace {

class Owner : public engine::Behaviour {};

TEST(SliderEditMode, GivesInputBackToThePreviousOwner) {
  engine::Engine engine;
  HalcyInputManager* input = HalcyInputManager::instance();
  ASSERT_NE(input, nullptr);
  Owner& owner = engine::GameObject::Create("Screen").AddComponent<Owner>();
  input->RegisterInputScript(&owner);
  input->SetInputScriptActive(&owner, true);

  engine::GameObject& g = engine::GameObject::CreateUI("Number");
  NumberSlider& number = g.AddComponent<NumberSlider>();
  number.slider = &engine::GameObject::CreateUI("Slider", &g.transform()).AddComponent<engine::Slider>();
  engine::Button& edit = engine::GameObject::CreateUI("Edit", &g.transform()).AddComponent<engine::Button>();
  number.btn_GamePadInput = &edit;
  engine.RunFrames(HalcyInputManager::kActivationDelayFrames + 2);
  ASSERT_TRUE(input->IsInputScriptActive(&owner));

  input->SetInputType(Enum_InputType::Gamepad);
  edit.onClick().Invoke();
  EXPECT_TRUE(number.isGamePadInputMode);
  EXPECT_FALSE(input->IsInputScriptActive(&owner));
  engine.RunFrames(HalcyInputManager::kActivationDelayFrames + 2);
  EXPECT_TRUE(input->IsInputScriptActive(&number));

  input->SetInputType(Enum_InputType::Keyboard);  // leaving the gamepad ends the mode
  engine.RunFrames(1);
  EXPECT_FALSE(number.isGamePadInputMode);
  EXPECT_FALSE(input->IsInputScriptActive(&number));
  engine.RunFrames(HalcyInputManager::kActivationDelayFrames + 2);
  EXPECT_TRUE(input->IsInputScriptActive(&owner));
  input->UnregisterInputScript(&owner);
}

}  // namespace
