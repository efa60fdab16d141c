// Named actions: control paths, bindings on several devices, the 2D move composite,
// press edges, enable/disable, the active control and the registry of enabled actions.
#include <cmath>
#include <memory>
#include <vector>

#include "InputFixture.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"

namespace inputtest {
namespace {

using engine::ControlKind;
using engine::InputAction;
using engine::InputControl;

// A parsed control carries two strings. The name is the key under which the input state holds the
// control, such as "left" or "leftStickY", and the path is the canonical spelling, such as
// "<Mouse>/leftButton". Letter case in the input is ignored, so "<keyboard>/LeftArrow" comes back
// as "<Keyboard>/leftArrow".
TEST(ControlPath, ParsesKnownControlsToCanonicalPathsAndRefusesTheRest) {
  struct Case {
    const char* path;
    InputDevice device;
    ControlKind kind;
    const char* name;
    const char* canonical;
  };
  for (const auto& c : std::vector<Case>{
           {"<Keyboard>/space", InputDevice::Keyboard, ControlKind::Button, "space", "<Keyboard>/space"},
           {"<keyboard>/LeftArrow", InputDevice::Keyboard, ControlKind::Button, "leftArrow",
            "<Keyboard>/leftArrow"},
           {"<Keyboard>/1", InputDevice::Keyboard, ControlKind::Button, "1", "<Keyboard>/1"},
           {"<Gamepad>/buttonSouth", InputDevice::Gamepad, ControlKind::Button, "buttonSouth",
            "<Gamepad>/buttonSouth"},
           {"<Gamepad>/dpad/up", InputDevice::Gamepad, ControlKind::Button, "dpad/up", "<Gamepad>/dpad/up"},
           {"<Gamepad>/leftStick", InputDevice::Gamepad, ControlKind::Vector2, "leftStick",
            "<Gamepad>/leftStick"},
           {"<Gamepad>/leftStick/y", InputDevice::Gamepad, ControlKind::Axis, "leftStickY",
            "<Gamepad>/leftStick/y"},
           {"<Mouse>/leftButton", InputDevice::Mouse, ControlKind::Button, "left", "<Mouse>/leftButton"},
           {"<Mouse>/scroll/y", InputDevice::Mouse, ControlKind::Axis, "scroll/y", "<Mouse>/scroll/y"},
           {"<Touchscreen>/primaryTouch/press", InputDevice::Touch, ControlKind::Button, "primary",
            "<Touchscreen>/primaryTouch/press"},
       }) {
    auto p = InputControl::Parse(c.path);
    // A fatal check, because the lines below dereference the result.
    ASSERT_TRUE(p) << c.path;
    EXPECT_EQ(p->device, c.device) << c.path;
    EXPECT_EQ(p->kind, c.kind) << c.path;
    EXPECT_EQ(p->name, c.name) << c.path;
    EXPECT_EQ(p->path, c.canonical) << c.path;
  }
  // The refused paths cover an empty text, a missing device or control, an unknown device, key or
  // stick axis, and a device without angle brackets. "<Mouse>/left" fails too: "left" is the
  // state's name for the button, not its path.
  for (const char* bad : {"", "space", "<Keyboard>", "<Keyboard>/", "<Keyboard>/spacebar",
                          "<Joystick>/trigger", "<Mouse>/left", "Keyboard/space", "<Gamepad>/leftStick/z"}) {
    EXPECT_FALSE(InputControl::Parse(bad)) << bad;
  }
}

TEST_F(InputTest, OneActionHearsEveryDeviceBoundToItAndNamesTheActiveControl) {
  InputAction submit("Submit");
  // The capture has to exist before the bindings are added, since the refused one logs its warning
  // during AddBinding.
  engine::LogCapture log;
  EXPECT_TRUE(submit.AddBinding("<Keyboard>/space"));
  EXPECT_TRUE(submit.AddBinding("<Gamepad>/buttonSouth"));
  EXPECT_TRUE(submit.AddBinding("<Mouse>/leftButton"));
  // An unknown control is refused with false and a warning that names the path. The three bindings
  // already added keep working, as the loop below shows.
  EXPECT_FALSE(submit.AddBinding("<Gamepad>/buttonA"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "<Gamepad>/buttonA"));
  submit.Enable();

  struct Case {
    InputEvent down, up;
    const char* path;
  };
  // Each case ends with its control released, so the next device starts from an idle action and
  // its down event counts as a new press.
  for (const auto& c : std::vector<Case>{
           {Key(Kind::Down, "space"), Key(Kind::Up, "space"), "<Keyboard>/space"},
           {Pad(Kind::Down, "buttonSouth"), Pad(Kind::Up, "buttonSouth"), "<Gamepad>/buttonSouth"},
           {Mouse(Kind::Down, "left"), Mouse(Kind::Up, "left"), "<Mouse>/leftButton"}}) {
    Step({c.down});
    EXPECT_TRUE(submit.WasPressedThisFrame()) << c.path;
    EXPECT_TRUE(submit.IsPressed()) << c.path;
    ASSERT_TRUE(submit.activeControl()) << c.path;
    EXPECT_EQ(submit.activeControl()->path, c.path);
    // A frame without events ends the press edge but not the hold: WasPressedThisFrame is true for
    // one frame, IsPressed until the release.
    Step();
    EXPECT_FALSE(submit.WasPressedThisFrame()) << c.path;
    EXPECT_TRUE(submit.IsPressed()) << c.path;
    Step({c.up});
    EXPECT_TRUE(submit.WasReleasedThisFrame()) << c.path;
    EXPECT_FALSE(submit.IsPressed()) << c.path;
    EXPECT_FALSE(submit.activeControl()) << c.path;
  }
}

// Edges belong to the action as a whole, not to its bindings. It is pressed when the first control
// goes down and released when the last one comes up.
TEST_F(InputTest, ASecondControlOfAHeldActionIsNoNewPressAndATapIsBoth) {
  InputAction fire("Fire");
  fire.AddBinding("<Keyboard>/space");
  fire.AddBinding("<Keyboard>/enter");
  fire.Enable();
  Step({Key(Kind::Down, "space")});
  Step({Key(Kind::Down, "enter")});
  EXPECT_FALSE(fire.WasPressedThisFrame());
  Step({Key(Kind::Up, "space")});
  EXPECT_FALSE(fire.WasReleasedThisFrame()) << "enter still holds it";
  Step({Key(Kind::Up, "enter")});
  EXPECT_TRUE(fire.WasReleasedThisFrame());
  // Both events fall into a single frame. Comparing only the state at the frame's start and end
  // would miss the tap, so both edges must be reported even though the action ends up idle.
  Step({Key(Kind::Down, "space"), Key(Kind::Up, "space")});
  EXPECT_TRUE(fire.WasPressedThisFrame());
  EXPECT_TRUE(fire.WasReleasedThisFrame());
  EXPECT_FALSE(fire.IsPressed());
}

TEST_F(InputTest, MoveCompositeReadsHeldKeysSticksAndDpad) {
  InputAction move("Move");
  move.AddMoveBindings();
  move.Enable();
  // Two keys at right angles give (1, 1), which is scaled to length 1: each part becomes the
  // square root of 0.5, about 0.707.
  const float d = std::sqrt(0.5f);
  struct Case {
    const char* what;
    std::vector<InputEvent> events;  // applied on top of the state the previous case left
    float x, y;
    const char* active;
  };
  // The order of the cases matters, because keys and axes stay as the previous case left them. In
  // both diagonals the vertical key is named as active, whichever was pressed first: w before d,
  // but upArrow after leftArrow. Once s cancels w, only d still moves anything and becomes the
  // active one. The stick's (0.3, -0.4) has length 0.5 and is not stretched to 1, so the a key
  // with length 1 wins over it. The d-pad case sets both axes back to 0 first.
  const std::vector<Case> cases = {
      {"W", {Key(Kind::Down, "w")}, 0, 1, "<Keyboard>/w"},
      {"W+D diagonal keeps length 1", {Key(Kind::Down, "d")}, d, d, "<Keyboard>/w"},
      {"W+D+S: S cancels W", {Key(Kind::Down, "s")}, 1, 0, "<Keyboard>/d"},
      {"released", {Key(Kind::Up, "w"), Key(Kind::Up, "d"), Key(Kind::Up, "s")}, 0, 0, nullptr},
      {"left arrow", {Key(Kind::Down, "leftArrow")}, -1, 0, "<Keyboard>/leftArrow"},
      {"arrow up too", {Key(Kind::Down, "upArrow")}, -d, d, "<Keyboard>/upArrow"},
      {"stick alone",
       {Key(Kind::Up, "leftArrow"), Key(Kind::Up, "upArrow"), Axis("leftStickX", 0.3f),
        Axis("leftStickY", -0.4f)},
       0.3f,
       -0.4f,
       "<Gamepad>/leftStick"},
      {"a full key beats a half stick", {Key(Kind::Down, "a")}, -1, 0, "<Keyboard>/a"},
      {"d-pad right",
       {Key(Kind::Up, "a"), Axis("leftStickX", 0), Axis("leftStickY", 0), Pad(Kind::Down, "dpad/right")},
       1,
       0,
       "<Gamepad>/dpad"},
  };
  for (const auto& c : cases) {
    // All events of a case are queued before the one Step, so the composite is read only after
    // they have all been applied.
    for (const auto& e : c.events) in().Inject(e);
    Step();
    const auto v = move.ReadVector2();
    EXPECT_NEAR(v.x, c.x, 1e-5) << c.what;
    EXPECT_NEAR(v.y, c.y, 1e-5) << c.what;
    const auto active = move.activeControl();
    // A null path in the table means that no control may be active, as after all keys are
    // released.
    if (c.active) {
      ASSERT_TRUE(active) << c.what;
      EXPECT_EQ(active->path, c.active) << c.what;
    } else {
      EXPECT_FALSE(active) << c.what;
    }
  }
}

// The press point lies above 0.4 and no higher than 0.7. ReadValue still returns the raw 0.4 below
// it, so an axis can be read before it counts as pressed. Moving on from 0.7 to 0.9 stays within
// the same press, and falling to 0.1 releases it.
TEST_F(InputTest, AStickPressesAnActionWhenItCrossesThePressPoint) {
  InputAction up("Up");
  up.AddBinding("<Gamepad>/leftStick/y");
  up.Enable();
  Step({Axis("leftStickY", 0.4f)});
  EXPECT_FALSE(up.IsPressed());
  EXPECT_FLOAT_EQ(up.ReadValue(), 0.4f);
  Step({Axis("leftStickY", 0.7f)});
  EXPECT_TRUE(up.WasPressedThisFrame());
  Step({Axis("leftStickY", 0.9f)});
  EXPECT_FALSE(up.WasPressedThisFrame());
  Step({Axis("leftStickY", 0.1f)});
  EXPECT_TRUE(up.WasReleasedThisFrame());
}

TEST_F(InputTest, ADisabledActionReadsIdleAndEnablingMidHoldIsNoPress) {
  InputAction jump("Jump");
  jump.AddBinding("<Keyboard>/space");
  // The key goes down while the action is still disabled, so neither the hold nor the edge may
  // show, and no control is active.
  Step({Key(Kind::Down, "space")});
  EXPECT_FALSE(jump.IsPressed());
  EXPECT_FALSE(jump.WasPressedThisFrame());
  EXPECT_FALSE(jump.activeControl());
  // This empty frame lets the key's own press edge pass. When Enable runs, only the hold is left.
  Step();
  jump.Enable();
  // No frame runs between Enable and this check: the hold is visible at once, but it is not
  // reported as a press.
  EXPECT_TRUE(jump.IsPressed());
  EXPECT_FALSE(jump.WasPressedThisFrame());
  // Disabled before the key comes up, so the release in the next frame goes unreported.
  jump.Disable();
  Step({Key(Kind::Up, "space")});
  EXPECT_FALSE(jump.WasReleasedThisFrame());
}

TEST_F(InputTest, MapsAndTheRegistryOfEnabledActions) {
  // Held by pointer so that the test can destroy the map, and its actions with it, while the
  // engine lives on.
  auto map = std::make_unique<engine::InputActionMap>("Player");
  InputAction& fire = map->AddAction("Fire", "<Keyboard>/space");
  map->AddAction("Pause", "<Keyboard>/escape");
  InputAction loose("Loose");
  EXPECT_EQ(map->FindAction("Pause")->bindings().size(), 1u);
  EXPECT_EQ(map->FindAction("Nope"), nullptr);
  EXPECT_TRUE(engine::InputSystem::ListEnabledActions().empty());

  map->Enable();
  loose.Enable();
  auto enabled = engine::InputSystem::ListEnabledActions();
  // The list follows the order of enabling: Fire and Pause from the map, then Loose. The size
  // check is fatal because the lines below index into the list.
  ASSERT_EQ(enabled.size(), 3u);
  EXPECT_EQ(enabled[0]->name(), "Fire");
  EXPECT_EQ(enabled[2]->name(), "Loose");
  EXPECT_TRUE(map->AddAction("Late").enabled()) << "an enabled map enables what it gains";

  // The address is taken after "Late" was added, so a reference returned by AddAction has to stay
  // valid when the map grows.
  engine::Ref<InputAction> held = &fire;
  // Deleting the map deletes its actions, which must also leave the registry. Only Loose, which
  // the map does not own, remains. From here on the fire reference dangles, and only the handle
  // may be asked.
  map.reset();
  EXPECT_FALSE(held) << "a handle to a deleted action reads null";
  enabled = engine::InputSystem::ListEnabledActions();
  ASSERT_EQ(enabled.size(), 1u);
  EXPECT_EQ(enabled[0]->name(), "Loose");
}

}  // namespace
}  // namespace inputtest
