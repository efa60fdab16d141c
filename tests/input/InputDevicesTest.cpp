// The device layer on a real SDL window (the dummy video driver): SDL events become
// input state, window events become the engine's notifications, and nothing is read
// while no window is registered.
#include <SDL.h>

#include <cstdlib>

#include "InputFixture.h"
#include "engine/input/InputDevices.h"
#include "engine/platform/NativeWindow.h"
#include "engine/platform/Screen.h"

namespace inputtest {
namespace {

// Runs the input fixture's engine against a real SDL window. Tests put SDL events into SDL's own
// queue and Step runs the frame that reads them, so the path through the device layer is covered,
// unlike with Inject.
class DeviceTest : public InputTest {
 protected:
  void SetUp() override {
    // SDL picks its video driver while the subsystem starts, so the variable must be set before
    // the next line.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 640, 360, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    engine::Screen::SetSize(1280, 720);  // the drawable is twice the window, as on a high-density display
    engine::InputDevices::Install(engine_);
    engine::SetNativeWindow(window_);
    // Creating the window can queue events of its own. They are dropped so that a test sees only
    // what it pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // The engine lets go of the window before it is destroyed. The null check matters because
  // googletest calls TearDown even when an assertion in SetUp failed, possibly before there was a
  // window.
  void TearDown() override {
    engine::SetNativeWindow(nullptr);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    InputTest::TearDown();
  }
  // Takes the event by value and SDL copies it into its queue, so a caller may change its own
  // event and push it again. SDL_PushEvent returns 1 only if the event was really queued.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void PushWindow(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.windowID = SDL_GetWindowID(window_);
    Push(e);
  }

  SDL_Window* window_ = nullptr;
};

TEST_F(DeviceTest, KeysMouseWheelAndTouchesArriveInScreenPixels) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_W;
  Push(key);
  // The same event is reused for another key. No first press of the up arrow was ever sent, so if
  // the repeat were taken as a press, upArrow would read as held.
  key.key.keysym.scancode = SDL_SCANCODE_UP;
  key.key.repeat = 1;  // auto-repeat is not a new press
  Push(key);
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_LEFT;
  // The drawable is twice the window, so 160 becomes 320. The y axis is flipped: 720 - 90 * 2 =
  // 540.
  button.button.x = 160;
  button.button.y = 90;
  Push(button);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  // One notch towards the user arrives as -120, so a notch counts 120 units.
  wheel.wheel.preciseY = -1;
  Push(wheel);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 9876;
  // SDL gives touches as fractions of the window: 0.5 * 1280 = 640, and 720 - 0.25 * 720 = 540
  // from the bottom. The large finger id is replaced by the small touch number 0.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Push(finger);
  Step();

  EXPECT_TRUE(in().WasPressedThisFrame(InputDevice::Keyboard, "w"));
  EXPECT_FALSE(in().IsPressed(InputDevice::Keyboard, "upArrow"));
  EXPECT_TRUE(in().WasPressedThisFrame(InputDevice::Mouse, "left"));
  EXPECT_FLOAT_EQ(in().mousePosition().x, 320);  // window points scaled to pixels
  EXPECT_FLOAT_EQ(in().mousePosition().y, 540);  // and measured from the bottom
  EXPECT_FLOAT_EQ(in().mouseWheel(), -120);
  ASSERT_EQ(in().touches().size(), 1u);
  EXPECT_EQ(in().touches()[0].id, 0) << "the first finger is touch 0";
  EXPECT_FLOAT_EQ(in().touches()[0].position.x, 640);
  EXPECT_FLOAT_EQ(in().touches()[0].position.y, 540);
}

TEST_F(DeviceTest, WindowEventsBecomeFocusPauseResizeAndQuit) {
  std::vector<std::string> seen;
  engine_.AddFocusListener([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  engine_.AddPauseListener([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  // The second minimize changes nothing, so the pause listener must not be called again. All five
  // events are handled in one frame and reported in the order they were pushed.
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  SDL_SetWindowSize(window_, 800, 600);
  PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
  Step();
  // The size set by hand in SetUp is replaced by the window's real one.
  EXPECT_EQ(engine::Screen::width(), 800);
  EXPECT_EQ(engine::Screen::height(), 600);
  EXPECT_FALSE(engine_.QuitRequested());
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  Step();
  // The close event is both read and acted on within the same frame.
  EXPECT_TRUE(engine_.HasQuit());
}

TEST_F(DeviceTest, AControllerPluggedInIsReadAndReleasedWhenPulledOut) {
  // The dummy window never has focus, and SDL drops pad input of unfocused windows.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  Step();
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  // One bit for each button, and below for each axis, so SDL treats all of them as present on the
  // virtual pad.
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = "test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  // The index is only a place in the current device list, while the instance id names this one
  // connection.
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
  Step();
  EXPECT_EQ(in().connectedGamepads(), 1);
  // SDL finds a joystick by instance id only once it has been opened. The test never opens it, so
  // a result shows that the device layer did.
  SDL_Joystick* joy = SDL_JoystickFromInstanceID(instance);
  ASSERT_NE(joy, nullptr) << "the device layer opened the pad";
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
  // SDL's y axis is negative upwards, while the input state is positive upwards, so the lowest
  // value -32768 must read as exactly 1.
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
  Step();
  EXPECT_TRUE(in().WasPressedThisFrame(InputDevice::Gamepad, "buttonSouth"));
  EXPECT_FLOAT_EQ(in().Axis("leftStickY"), 1.0f);
  EXPECT_EQ(in().lastDevice(), InputDevice::Gamepad);

  // The pad is pulled out with the button down and the stick pushed. No up events come from the
  // test, yet the button must be released and the axis return to 0, or both would stay stuck.
  SDL_JoystickDetachVirtual(index);
  Step();
  EXPECT_EQ(in().connectedGamepads(), 0);
  EXPECT_TRUE(in().WasReleasedThisFrame(InputDevice::Gamepad, "buttonSouth"));
  EXPECT_FLOAT_EQ(in().Axis("leftStickY"), 0.0f);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(DeviceTest, NothingIsReadWithoutAWindow) {
  engine::SetNativeWindow(nullptr);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_SPACE;
  // The event waits in SDL's queue while no window is registered. It is neither read nor thrown
  // away, so the first frame after the window returns still finds it.
  Push(key);
  Step();
  EXPECT_FALSE(in().IsPressed(InputDevice::Keyboard, "space"));
  engine::SetNativeWindow(window_);
  Step();
  EXPECT_TRUE(in().IsPressed(InputDevice::Keyboard, "space")) << "read once the window is there";
}

}  // namespace
}  // namespace inputtest
