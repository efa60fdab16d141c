// Each development scene of the prototype weapons, area attacks, camera and boss rig and the
// function test runs headless for 30 s of game time without an error line.
#include <gtest/gtest.h>

#include "content/devscenes/DevAddresses.h"
#include "tests/stagerun/GameRun.h"

namespace {

class DevScenesRun : public GameRun, public ::testing::WithParamInterface<const char*> {
 protected:
  DevScenesRun() : GameRun("devscenes") {}
};

TEST_P(DevScenesRun, RunsThirtySecondsWithoutAnErrorLine) {
  ASSERT_EQ(Run("game", std::string("--headless --seconds 30 --scene ") + GetParam()), 0) << Read(dir / "game.log");
  EXPECT_EQ(ErrorLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, DevScenesRun,
                         ::testing::Values(content::dev::kWeaponsScene, content::dev::kAreaAttacksScene,
                                           content::dev::kCameraBossScene, content::dev::kFunctionTestScene));

}  // namespace
