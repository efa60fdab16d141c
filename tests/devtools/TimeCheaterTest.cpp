// The time cheat sets the developer factor at its first frame, kept within 0..10, and the
// engine runs at base x factor once a scene applies it; the developer panel sets it by button.
#include <gtest/gtest.h>

#include "content/devtools/DevToolsAddresses.h"
#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DevTools/DevCheatPanel.h"
#include "game/DevTools/TimeCheater.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "tests/devtools/DevToolsContent.h"

namespace {

// Checks how a developer speed factor reaches the engine's clock, first through the cheat
// component alone and then through the panel of a booted scene. Both paths go through the shared
// TimeScaleHelper, which holds a base scale and a cheat factor. Setting a factor there does not
// change the engine's time scale until UpdateTimeScale multiplies the two. Because the helper is
// shared, each test puts the cheat factor back to 1 when it ends.
TEST(TimeCheater, SetsTheDeveloperFactorAtItsFirstFrameWithinZeroToTen) {
  const struct {
    // 25 is cut to 10 and -1 raised to 0. With base 0.5 and value 3, the factor stays 3 and the
    // engine runs at 1.5.
    float value, base, factor, engineScale;
  } cases[] = {{2, 1, 2, 2}, {25, 1, 10, 10}, {-1, 1, 0, 0}, {3, 0.5f, 3, 1.5f}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    engine::Engine e;
    TimeScaleHelper& helper = *TimeScaleHelper::instance();
    helper.SetBaseTimeScale(c.base);
    helper.SetCheatTimeScale(1);
    // Applies base x 1 first, so the engine starts each case at a known scale and a change made
    // too early would show.
    helper.UpdateTimeScale();
    auto& cheat = engine::AddComponentTo<TimeCheater>(engine::CreateObject("Cheat"));
    cheat.SetGlobal_TimeScale(c.value);
    EXPECT_FLOAT_EQ(helper.CheatTimeScale(), 1) << "nothing before the first frame";
    e.RunFrames(1);
    EXPECT_FLOAT_EQ(helper.CheatTimeScale(), c.factor) << c.value;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.base) << "the engine waits for the scene to apply it";
    helper.UpdateTimeScale();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.engineScale) << c.value;
    e.RunFrames(30);
    // A frame is 1/60 s of real time, so scale 2 gives about 0.0333 s of game time and scale 0
    // gives none.
    EXPECT_NEAR(engine::Time::deltaTime(), c.engineScale / 60.0f, 1e-6f) << "game time runs at the new speed";
    EXPECT_FLOAT_EQ(helper.CheatTimeScale(), c.factor) << "nothing more per frame";
  }
  TimeScaleHelper::instance()->SetBaseTimeScale(1);
  TimeScaleHelper::instance()->SetCheatTimeScale(1);
}

}  // namespace

namespace {

// The developer panel of the tools' scene: its speed buttons set and apply the factor and
// mark the chosen one; F1 closes and opens it.
TEST(DevCheatPanel, SpeedButtonsApplyTheFactorAndF1TogglesThePanel) {
  RegisterDevToolsContentOnce();
  engine::Engine e;
  ASSERT_TRUE(e.Boot(content::devtools::kDevToolsScene));
  e.RunFrames(2);
  auto* panel = engine::FindFirstObjectByType<DevCheatPanel>(true);
  ASSERT_NE(panel, nullptr);
  // An assertion, not an expectation, because the code below indexes buttons 2 and 3 directly.
  ASSERT_EQ(panel->speedButtons.size(), 4u);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2) << "the scene's time cheat at x2, applied";
  EXPECT_TRUE(panel->IsOpen()) << "set to start open";

  // The click handler is invoked directly and no frame runs before the checks, so the factor, the
  // engine scale and the colours must all change within the click.
  panel->speedButtons[3].button.Get()->onClick().Invoke();  // x4
  EXPECT_FLOAT_EQ(TimeScaleHelper::instance()->CheatTimeScale(), 4);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 4);
  EXPECT_EQ(panel->speedButtons[3].background.Get()->color(), panel->speedSelectedColor);
  EXPECT_EQ(panel->speedButtons[2].background.Get()->color(), panel->speedNormalColor);
  EXPECT_EQ(panel->speedButtons[3].label.Get()->color(), panel->speedSelectedTextColor);

  e.input().Inject({engine::InputDevice::Keyboard, engine::InputEvent::Kind::Down, "f1"});
  e.RunFrames(1);
  EXPECT_FALSE(panel->IsOpen());
  // The release makes the second press a new one. Each event is followed by a frame, in which the
  // panel can react to it.
  e.input().Inject({engine::InputDevice::Keyboard, engine::InputEvent::Kind::Up, "f1"});
  e.RunFrames(1);
  e.input().Inject({engine::InputDevice::Keyboard, engine::InputEvent::Kind::Down, "f1"});
  e.RunFrames(1);
  EXPECT_TRUE(panel->IsOpen());
  TimeScaleHelper::instance()->SetCheatTimeScale(1);
}

}  // namespace
