// The time cheat sets the developer factor at its first frame, kept within 0..10; the
// engine runs at base x factor once a scene applies it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/DevTools/TimeCheater.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"

namespace {

TEST(TimeCheater, SetsTheDeveloperFactorAtItsFirstFrameWithinZeroToTen) {
  const struct {
    float value, base, factor, engineScale;
  } cases[] = {{2, 1, 2, 2}, {25, 1, 10, 10}, {-1, 1, 0, 0}, {3, 0.5f, 3, 1.5f}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    engine::Engine e;
    TimeScaleHelper& helper = *TimeScaleHelper::instance();
    helper.SetBaseTimeScale(c.base);
    helper.SetCheatTimeScale(1);
    helper.UpdateTimeScale();
    auto& cheat = engine::GameObject::Create("Cheat").AddComponent<TimeCheater>();
    cheat.SetGlobal_TimeScale(c.value);
    EXPECT_FLOAT_EQ(helper.CheatTimeScale(), 1) << "nothing before the first frame";
    e.RunFrames(1);
    EXPECT_FLOAT_EQ(helper.CheatTimeScale(), c.factor) << c.value;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.base) << "the engine waits for the scene to apply it";
    helper.UpdateTimeScale();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.engineScale) << c.value;
    e.RunFrames(30);
    EXPECT_NEAR(engine::Time::deltaTime(), c.engineScale / 60.0f, 1e-6f) << "game time runs at the new speed";
    EXPECT_FLOAT_EQ(helper.CheatTimeScale(), c.factor) << "nothing more per frame";
  }
  TimeScaleHelper::instance()->SetBaseTimeScale(1);
  TimeScaleHelper::instance()->SetCheatTimeScale(1);
}

}  // namespace
