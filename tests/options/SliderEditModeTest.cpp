// The slider's gamepad edit mode takes input from the owner that had it and gives it back
// to that owner when the mode ends.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/UI/Options/NumberSlider.h"

namespace {

// Takes input through one full edit-mode round trip: a registered owner holds it, a click on the
// edit button under the gamepad moves it to the number, and a switch to the keyboard returns it.
// Gaining input takes a delay counted in frames, so frames are run before each check that someone
// has become active.
class Owner : public engine::Behaviour {};

TEST(SliderEditMode, GivesInputBackToThePreviousOwner) {
  engine::Engine engine;
  HalcyInputManager* input = HalcyInputManager::instance();
  ASSERT_NE(input, nullptr);
  Owner& owner = engine::AddComponentTo<Owner>(engine::CreateObject("Screen"));
  input->RegisterInputScript(&owner);
  input->SetInputScriptActive(&owner, true);

  engine::GameObject& g = engine::CreateUIObject("Number");
  NumberSlider& number = engine::AddComponentTo<NumberSlider>(g);
  number.slider =
      &engine::AddComponentTo<engine::Slider>(engine::CreateUIObject("Slider", &engine::TransformOf(g)));
  engine::Button& edit =
      engine::AddComponentTo<engine::Button>(engine::CreateUIObject("Edit", &engine::TransformOf(g)));
  number.btn_GamePadInput = &edit;
  // The slider and button are wired before this first frame runs, and the owner must be active
  // here or there would be nothing to give back.
  engine.RunFrames(HalcyInputManager::kActivationDelayFrames + 2);
  ASSERT_TRUE(input->IsInputScriptActive(&owner));

  input->SetInputType(Enum_InputType::Gamepad);
  edit.onClick().Invoke();
  EXPECT_TRUE(number.isGamePadInputMode);
  // The owner loses input within the click itself, with no frame run in between.
  EXPECT_FALSE(input->IsInputScriptActive(&owner));
  engine.RunFrames(HalcyInputManager::kActivationDelayFrames + 2);
  EXPECT_TRUE(input->IsInputScriptActive(&number));

  input->SetInputType(Enum_InputType::Keyboard);  // leaving the gamepad ends the mode
  // One frame is enough for the number to notice the new input type.
  engine.RunFrames(1);
  EXPECT_FALSE(number.isGamePadInputMode);
  EXPECT_FALSE(input->IsInputScriptActive(&number));
  engine.RunFrames(HalcyInputManager::kActivationDelayFrames + 2);
  EXPECT_TRUE(input->IsInputScriptActive(&owner));
  input->UnregisterInputScript(&owner);
}

}  // namespace
