// The hub's gamepad help: in while a gamepad drives the hub, out otherwise; the left bumper
// toggles the guide.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/UI/NodeTree/GamePadHelpPanel_NodeScene.h"
#include "game/UI/NodeTree/NodeSceneManager.h"
#include "tests/ui/UiFixture.h"

namespace {
using namespace engine;

// Has no behaviour of its own; its address is the key that the input manager registers and that
// the panel holds as inputOwner, so both speak of the same script.
struct Owner : Behaviour {};

struct HelpFixture : uitest::UiFixture {
  HalcyInputManager* input = HalcyInputManager::instance();
  Owner* owner = &engine::AddComponentTo<Owner>(engine::CreateObject("NodeScene"));
  InputAction lb{"LB"};
  GameObject* card = nullptr;
  GameObject* guide = nullptr;
  GamePadHelpPanel_NodeScene* panel = nullptr;

  HelpFixture() {
    NodeSceneManager::ResetRememberedView();
    engine::AddComponentTo<NodeSceneManager>(*canvasObject);
    input->RegisterInputScript(owner);
    input->SetInputScriptActive(owner, true);
    lb.AddBinding("<Gamepad>/leftShoulder");
    GameObject& host = engine::CreateUIObject("Help", &engine::TransformOf(*canvasObject));
    // The host stays inactive until card, guide, action and owner are set, so the panel does not
    // start work with null fields.
    engine::SetActive(host, false);
    card = &Box("Card", 100, 300, 200, 260, &engine::TransformOf(host));
    // The guide is a child of the card, but ActiveSelf reads an object's own flag, so the tests
    // can tell a closed guide from one merely hidden with its card.
    guide = &Box("Guide", 300, 300, 200, 160, &engine::TransformOf(*card));
    panel = &engine::AddComponentTo<GamePadHelpPanel_NodeScene>(host);
    panel->obj_GamePad = card;
    panel->obj_Guide = guide;
    panel->LB_Action = &lb;
    panel->inputOwner = owner;
    engine::SetActive(host, true);
    for (int i = 0; i < 6; ++i) engine.Frame();
  }
};

TEST_F(HelpFixture, ShownOnlyWhileAGamepadDrivesTheHub) {
  EXPECT_FALSE(engine::ActiveSelf(*card)) << "hidden at creation, and with the mouse in use";
  // An optional holding false differs from an empty one: the panel must have settled on hidden,
  // not just left the card alone.
  EXPECT_EQ(panel->isShowToggle, std::optional<bool>(false));
  input->SetInputType(Enum_InputType::Gamepad);
  engine.Frame();
  EXPECT_TRUE(engine::ActiveSelf(*card));
  EXPECT_FALSE(engine::ActiveSelf(*guide));
  Tap("leftShoulder", true);
  EXPECT_TRUE(engine::ActiveSelf(*guide)) << "the bumper opens the guide";
  Tap("leftShoulder", true);
  EXPECT_FALSE(engine::ActiveSelf(*guide));

  // The input type stays Gamepad here, so only the owner's lost input can account for the card
  // going.
  input->SetInputScriptActive(owner, false);  // a screen took the hub's input
  engine.Frame();
  EXPECT_FALSE(engine::ActiveSelf(*card)) << "without a slide-out tween it goes at once";
  EXPECT_EQ(panel->isShowToggle, std::optional<bool>(false));
}

}  // namespace
