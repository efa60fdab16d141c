// Raw device state: this-frame edges, the wheel scale, the last used device, hot-plug,
// and the phone simulation turning the mouse into touch 0.
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/launch/InputScript.h"

namespace inputtest {
namespace {

TEST_F(InputTest, EdgesLastOneFrameAndATapWithinAFrameShowsBoth) {
  Step({Key(Kind::Down, "space")});
  EXPECT_TRUE(in().WasPressedThisFrame(InputDevice::Keyboard, "space"));
  // A press edge means held now but not in the frame before. The next Step queues nothing, so the
  // key stays held while the edge goes away.
  EXPECT_FALSE(in().IsPressedLastFrame(InputDevice::Keyboard, "space"));
  Step();
  EXPECT_TRUE(in().IsPressed(InputDevice::Keyboard, "space"));
  EXPECT_TRUE(in().IsPressedLastFrame(InputDevice::Keyboard, "space"));
  EXPECT_FALSE(in().WasPressedThisFrame(InputDevice::Keyboard, "space"));
  Step({Key(Kind::Up, "space")});
  EXPECT_TRUE(in().WasReleasedThisFrame(InputDevice::Keyboard, "space"));
  EXPECT_FALSE(in().IsPressed(InputDevice::Keyboard, "space"));

  // Down and Up land in the same frame, so the button is up both before and after it. Comparing
  // held states alone would lose the tap; both edges have to come from the events.
  Step({Mouse(Kind::Down, "left"), Mouse(Kind::Up, "left")});
  EXPECT_TRUE(in().WasPressedThisFrame(InputDevice::Mouse, "left"));
  EXPECT_TRUE(in().WasReleasedThisFrame(InputDevice::Mouse, "left"));
  EXPECT_TRUE(in().AnyPressedThisFrame(InputDevice::Mouse));
  EXPECT_FALSE(in().AnyPressedThisFrame(InputDevice::Keyboard));
}

TEST_F(InputTest, AWheelNotchReadsPlusOrMinus120ForOneFrame) {
  std::string error;
  // The number that opens each script line is the frame it plays on, so each of the first three
  // Steps plays one line.
  auto script = engine::InputScript::Parse("1 mouse wheel 1\n2 mouse wheel -1\n3 mouse wheel -0.5\n", error);
  ASSERT_TRUE(script) << error;
  // Attached before the first Step, so that script frame 1 is the first frame run.
  script->Attach(engine_);
  Step();
  EXPECT_FLOAT_EQ(in().mouseWheel(), 120);
  Step();
  EXPECT_FLOAT_EQ(in().mouseWheel(), -120);
  Step();
  EXPECT_FLOAT_EQ(in().mouseWheel(), -60);  // a smooth wheel's half notch
  // Frame 4 has no script line. The reading drops to 0 instead of keeping -60 or a running sum of
  // the notches.
  Step();
  EXPECT_FLOAT_EQ(in().mouseWheel(), 0);
}

TEST_F(InputTest, LastDeviceFollowsUseNotNoise) {
  struct Case {
    const char* what;
    InputEvent event;
    InputDevice expected;
  };
  // Each case starts where the one before left off.
  const std::vector<Case> cases = {
      {"key", Key(Kind::Down, "a"), InputDevice::Keyboard},
      {"mouse move", MouseMove(10, 10), InputDevice::Mouse},
      {"stick at rest", Axis("leftStickX", 0.05f), InputDevice::Mouse},
      {"stick pushed", Axis("leftStickX", 0.8f), InputDevice::Gamepad},
      {"mouse to where it is", MouseMove(10, 10), InputDevice::Gamepad},
      {"wheel", {InputDevice::Mouse, Kind::Wheel, "scroll", 0, 1}, InputDevice::Mouse},
      {"pad button", Pad(Kind::Down, "buttonSouth"), InputDevice::Gamepad},
      {"plug in", {InputDevice::Gamepad, Kind::Connect, "pad"}, InputDevice::Gamepad},
      {"key up", Key(Kind::Up, "a"), InputDevice::Keyboard},
      {"touch", {InputDevice::Touch, Kind::Down, "touch", 5, 5, 3}, InputDevice::Touch},
  };
  // The ignored events prove something only because of the row before them: 0.05 on the stick
  // leaves Mouse in place while 0.8 takes over, and a second move to (10, 10) covers no distance,
  // so Gamepad stays. Reordering the rows changes what they check.
  for (const auto& c : cases) {
    Step({c.event});
    EXPECT_EQ(in().lastDevice(), c.expected) << c.what;
  }
}

TEST_F(InputTest, UnpluggingThePadReleasesWhatItHeld) {
  Step(
      {{InputDevice::Gamepad, Kind::Connect, "pad"}, Pad(Kind::Down, "buttonSouth"), Axis("leftTrigger", 1)});
  EXPECT_TRUE(in().IsDevicePresent(InputDevice::Gamepad));
  EXPECT_TRUE(in().IsPressed(InputDevice::Gamepad, "leftTrigger"));  // a trigger past half is a button
  // Only the disconnect is queued, with no Up for the button and no zero for the trigger. The
  // unplug itself has to clear the held state and raise the release edge, or the button would stay
  // stuck down.
  Step({{InputDevice::Gamepad, Kind::Disconnect, "pad"}});
  EXPECT_FALSE(in().IsDevicePresent(InputDevice::Gamepad));
  EXPECT_FALSE(in().IsPressed(InputDevice::Gamepad, "buttonSouth"));
  EXPECT_TRUE(in().WasReleasedThisFrame(InputDevice::Gamepad, "buttonSouth"));
  EXPECT_FALSE(in().IsPressed(InputDevice::Gamepad, "leftTrigger"));
  EXPECT_FLOAT_EQ(in().Axis("leftTrigger"), 0);
}

TEST_F(InputTest, MouseDeltaCountsMovesButNotWarps) {
  EXPECT_FALSE(in().mousePositionKnown()) << "no place before the pointer reports one";
  Step({MouseMove(100, 100)});
  EXPECT_TRUE(in().mousePositionKnown());
  // Moves within one frame add up: (100, 100) to (102, 101) to (103, 103) gives 3 on each axis.
  Step({MouseMove(102, 101), MouseMove(103, 103)});
  EXPECT_FLOAT_EQ(in().mouseDelta().x, 3);
  EXPECT_FLOAT_EQ(in().mouseDelta().y, 3);
  // The warp must also shift the point that deltas are measured from. Otherwise the report at 640
  // would count as 640 - 103 = 537 of movement.
  in().WarpMouse({640, 360});
  // The system pointer's own report of the warp arrives next frame, at the warp target.
  Step({MouseMove(640, 360)});
  EXPECT_FLOAT_EQ(in().mouseDelta().x, 0);
  EXPECT_FLOAT_EQ(in().mousePosition().x, 640);
}

TEST_F(InputTest, OnAPhoneTheMouseIsTouchZero) {
  // The simulated platform outlives the engine, so the fixture's TearDown switches back to the
  // desktop for later tests.
  engine::Platform::SimulatePhone();
  std::string error;
  auto script = engine::InputScript::Parse(
      "1 mouse move 300 200\n"
      "2 mouse down left\n"
      "3 mouse move 340 210\n"
      "4 mouse up left\n"
      "6 mouse down right\n"
      "6 mouse wheel 1\n",
      error);
  ASSERT_TRUE(script) << error;
  script->Attach(engine_);
  EXPECT_FALSE(in().IsDevicePresent(InputDevice::Mouse));
  EXPECT_TRUE(in().IsDevicePresent(InputDevice::Touch));
  Step();
  EXPECT_TRUE(in().touches().empty()) << "a phone has no hover";
  Step();
  ASSERT_EQ(in().touches().size(), 1u);
  EXPECT_EQ(in().touches()[0].id, 0);
  EXPECT_TRUE(in().touches()[0].began);
  // The press on frame 2 carries no position of its own; 300 was remembered from the move on frame
  // 1, which made no touch.
  EXPECT_FLOAT_EQ(in().touches()[0].startPosition.x, 300);
  EXPECT_TRUE(in().WasPressedThisFrame(InputDevice::Touch, "primary"));
  EXPECT_FALSE(in().IsPressed(InputDevice::Mouse, "left"));
  EXPECT_EQ(in().lastDevice(), InputDevice::Touch);
  Step();
  EXPECT_FLOAT_EQ(in().touches()[0].position.x, 340);
  EXPECT_FLOAT_EQ(in().touches()[0].position.y, 210);
  Step();
  // A lifted touch stays listed for its release frame, flagged as ended, and is gone on frame 5.
  EXPECT_TRUE(in().touches()[0].ended);
  EXPECT_TRUE(in().WasReleasedThisFrame(InputDevice::Touch, "primary"));
  Step();
  EXPECT_TRUE(in().touches().empty());
  // Frame 6 plays the right button and the wheel. Neither becomes a touch, and neither shows up as
  // mouse input.
  Step();
  EXPECT_TRUE(in().touches().empty());
  EXPECT_FALSE(in().AnyPressedThisFrame());
  EXPECT_FLOAT_EQ(in().mouseWheel(), 0);
}

TEST_F(InputTest, ScriptPlugsPadsInAndOut) {
  std::string error;
  auto script =
      engine::InputScript::Parse("1 gamepad connect\n1 gamepad down start\n2 gamepad disconnect\n", error);
  ASSERT_TRUE(script) << error;
  script->Attach(engine_);
  Step();
  EXPECT_EQ(in().connectedGamepads(), 1);
  EXPECT_TRUE(in().IsPressed(InputDevice::Gamepad, "start"));
  Step();
  EXPECT_EQ(in().connectedGamepads(), 0);
  EXPECT_TRUE(in().WasReleasedThisFrame(InputDevice::Gamepad, "start"));
  // A trailing word after connect fails the whole parse instead of being ignored.
  EXPECT_FALSE(engine::InputScript::Parse("1 gamepad connect now\n", error));
}

}  // namespace
}  // namespace inputtest
