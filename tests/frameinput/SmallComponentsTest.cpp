// The platform flag, the cursor set-up, the smoothed float, control hints, navigation
// links and the pointer query of the desktop event system.
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "content/input/InputContent.h"
#include "engine/core/ContentRegistry.h"
#include "engine/platform/Cursor.h"
#include "game/HalcyFramework/Input/ControlIconViewer.h"
#include "game/HalcyFramework/Input/CursorManager.h"
#include "game/HalcyFramework/Input/DesktopInputModuleV2.h"
#include "game/HalcyFramework/Input/FloatBuffer.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/Input/NavigateBase.h"

namespace frameinput {
namespace {

// Drives small input components through simulated frames and checks their visible state. The tests
// up to the navigation links build their own Engine, and the pointer query borrows the one in
// InputFixture. Platform mode, cursor image, registered content and the pause flag are shared
// beyond a single object, so tests set or reset them before relying on them. Order matters: a
// component reacts when a frame runs, so a test changes the input, calls Frame and only then reads
// the result.
TEST(MobilePlatformTest, AsksThePlatformOnlyOnce) {
  Platform::SetMobile(true);
  Engine engine;  // each launch asks again
  EXPECT_TRUE(MobilePlatform::IsMobile());
  Platform::SetMobile(false);
  EXPECT_TRUE(MobilePlatform::IsMobile());
  EXPECT_EQ(1, MobilePlatform::askCount());
}

TEST(CursorManagerTest, SetsTheDefaultCursorOrKeepsTheSystemOneWithAnError) {
  Platform::SimulateDesktop();
  ContentRegistry::Clear();  // other tests may have registered the settings
  Engine engine;
  Cursor::ResetImage();
  {
    LogRecorder log;
    // With the registry emptied, Init finds no settings, returns false, leaves the system cursor
    // in place and logs one error.
    EXPECT_FALSE(CursorManager::instance()->Init());
    EXPECT_FALSE(Cursor::hasCustomImage());
    EXPECT_EQ(1, log.Count("[CursorManager]", LogType::Error));
  }
  content::RegisterInputContent();
  Engine fresh;  // a new asset cache that sees the registered settings
  EXPECT_TRUE(CursorManager::instance()->Init());
  EXPECT_TRUE(Cursor::hasCustomImage());
  EXPECT_EQ(Vector2(3, 3), Cursor::hotspot());
  // Back to the system cursor, so that the last check can tell whether Init on a phone sets an
  // image of its own.
  Cursor::ResetImage();

  // Not on a phone.
  Platform::SetMobile(true);
  Engine phone;
  EXPECT_FALSE(CursorManager::instance()->Init());
  EXPECT_FALSE(Cursor::hasCustomImage());
  Platform::SetMobile(false);
}

TEST(FloatBufferTest, SlidesOverItsDurationAndLandsOneFrameAfter) {
  EngineConfig config;
  // A fixed step of 0.1 s makes the slide predictable: a change of 1 over 1 s moves the value by
  // 0.1 a frame.
  config.fixedFrameDelta = 0.1f;
  Engine engine(config);
  GameObject& host = engine::CreateObject("Bar");
  FloatBuffer& buffer = FloatBuffer::CreateInstance(host, 0.0f);
  engine.Frame();
  buffer.SetValue(1.0f, 1.0f);
  for (int frame = 1; frame <= 10; ++frame) {
    engine.Frame();
    EXPECT_NEAR(0.1f * static_cast<float>(frame), buffer.Value(), 1e-5f) << frame;
    // Even at frame 10, where the value is already within tolerance of 1, the buffer still counts
    // as moving. The next frame sets the exact target and ends the transition, hence the exact
    // comparison after the loop.
    EXPECT_TRUE(buffer.IsTransitioning()) << frame;
  }
  engine.Frame();
  EXPECT_EQ(1.0f, buffer.Value());
  EXPECT_FALSE(buffer.IsTransitioning());

  // The current target again changes nothing; duration 0 lands at the next frame.
  buffer.SetValue(1.0f, 5.0f);
  EXPECT_FALSE(buffer.IsTransitioning());
  // The duration is still the 1 s of the first call, which shows that the repeated target was
  // dropped before its 5 s was stored.
  EXPECT_EQ(1.0f, buffer.transitionDuration);
  buffer.SetValue(0.25f, 0.0f);
  engine.Frame();
  EXPECT_EQ(0.25f, buffer.Value());
  // Paused, it holds still.
  buffer.SetValue(0.75f, 1.0f);
  // The flag is static and would hold up other behaviours too, so it is put back right after the
  // one paused frame. Had that frame counted, the value would have moved from 0.25 to 0.3.
  HalcyBehaviour::BehaviourUpdateStop = true;
  engine.Frame();
  HalcyBehaviour::BehaviourUpdateStop = false;
  EXPECT_EQ(0.25f, buffer.Value());
}

TEST(ControlIconViewerTest, ShowsItsHintOnlyForTheDevicesInItsCondition) {
  Engine engine;
  HalcyInputManager* input = HalcyInputManager::instance();
  input->changeInputStyle = Enum_ChangeInputStyle::Auto;
  GameObject& hint = engine::CreateObject("Hint");
  ControlIconViewer& viewer = engine::AddComponentTo<ControlIconViewer>(engine::CreateObject("Viewer"));
  viewer.obj = &hint;
  // The condition is a set of flags: the hint shows when the current device is among them.
  // Keyboard and Gamepad are in, Mouse and Touch are out.
  viewer.inputCondition = Enum_InputType::Keyboard | Enum_InputType::Gamepad;
  struct Case {
    Enum_InputType type;
    bool shown;
  } cases[] = {{Enum_InputType::Keyboard, true},
               {Enum_InputType::Mouse, false},
               {Enum_InputType::Gamepad, true},
               {Enum_InputType::Touch, false}};
  // The cases alternate between shown and hidden, so from the second one on the viewer has to flip
  // the hint each time. A viewer that acted only once would fail.
  for (const Case& c : cases) {
    input->SetInputType(c.type);
    engine.Frame();
    EXPECT_EQ(c.shown, engine::ActiveSelf(hint)) << static_cast<int>(c.type);
  }
}

class Cell : public NavigateBase {
 public:
  // The overrides do nothing or return null, so what the test sees comes from the link handling in
  // NavigateBase.
  void OnStart() override {}
  void OnUpdate(float) override {}
  void OnInitUIElement() override {}
  INavigate* GetNavigateParent() override { return nullptr; }
  INavigate* GetNavigatePrevious() override { return nullptr; }
  INavigate* GetNavigateNext() override { return nullptr; }
  void OnSelect() override {}
  void OnDeselect() override {}
};

// An INavigate that is not a scene component.
class Loose : public INavigate {
 public:
  INavigate* Right() const override { return nullptr; }
  void SetRight(INavigate*) override {}
  INavigate* Left() const override { return nullptr; }
  void SetLeft(INavigate*) override {}
  INavigate* Up() const override { return nullptr; }
  void SetUp(INavigate*) override {}
  INavigate* Down() const override { return nullptr; }
  void SetDown(INavigate*) override {}
  std::int32_t NavigateGroupIndex() const override { return 0; }
  void SetNavigateGroupIndex(std::int32_t) override {}
  std::int32_t NavigateIndex() const override { return 0; }
  void SetNavigateIndex(std::int32_t) override {}
  INavigate* GetNavigateParent() override { return nullptr; }
  INavigate* GetNavigatePrevious() override { return nullptr; }
  INavigate* GetNavigateNext() override { return nullptr; }
  void OnSelect() override {}
  void OnDeselect() override {}
};

TEST(NavigateBaseTest, LinksReadTheCellOnTheLinkedObjectAndClearForNonComponents) {
  Engine engine;
  Cell& a = engine::AddComponentTo<Cell>(engine::CreateUIObject("A"));
  Cell& b = engine::AddComponentTo<Cell>(engine::CreateUIObject("B"));
  a.SetRight(&b);
  // The setter keeps the other cell's GameObject, not the interface pointer. The getter then looks
  // up the cell on that object, which is why both ends are checked.
  EXPECT_EQ(&b.gameObject(), a.rightKeyNavigateObject.Get());
  EXPECT_EQ(static_cast<INavigate*>(&b), a.Right());
  Loose loose;
  // Loose has no GameObject to store, so the call must also wipe the earlier link to b instead of
  // leaving it in place.
  a.SetRight(&loose);
  EXPECT_EQ(nullptr, a.Right());
  EXPECT_FALSE(a.rightKeyNavigateObject);
  // A linked object without a cell reads as none.
  a.downKeyNavigateObject = &engine::CreateUIObject("Plain");
  EXPECT_EQ(nullptr, a.Down());
}

TEST_F(InputFixture, DesktopModuleNamesTheObjectUnderThePointer) {
  // The fixture's event system is disabled before the module is added, so the module has to answer
  // while that one is off.
  events->SetEnabled(false);
  auto& module = engine::AddComponentTo<DesktopInputModuleV2>(engine::CreateObject("Module"));
  // No mouse movement has been processed yet, so there is no object to name.
  EXPECT_EQ(nullptr, module.SceneObjectUnderPointer());
  GameObject& box = Box("Box", 300, 300, 100, 100);
  MouseMove(300, 300);
  engine.Frame();
  EXPECT_EQ(&box, module.SceneObjectUnderPointer());
  // Pointer 5 has sent no input here. The query must return null for it and not fall back on the
  // mouse, which is over the box.
  EXPECT_EQ(nullptr, module.SceneObjectUnderPointer(5));
}

}  // namespace
}  // namespace frameinput
