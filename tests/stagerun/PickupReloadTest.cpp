// Loading a stage scene again starts a new run: pickups the old run left lying must not
// carry over into it (they used to pile up to the pool's cap over a few reloads).
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>

#include "tests/stagerun/GameRun.h"

namespace {

struct PickupReload : GameRun {
  PickupReload() : GameRun("pickup_reload") {}
};

// Active pickups (the pool's "Currency_" pieces), in every loaded scene of a dump.
int LyingPickups(const std::filesystem::path& dump) {
  const nlohmann::json state = nlohmann::json::parse(std::ifstream(dump));
  int count = 0;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object) {
    if (object["activeSelf"] == true && object["name"].get<std::string>().rfind("Currency_", 0) == 0) ++count;
    for (const auto& child : object["children"]) walk(child);
  };
  for (const auto& scene : state["scenes"])
    for (const auto& root : scene["objects"]) walk(root);
  return count;
}

TEST_F(PickupReload, AStageSceneLoadedAgainStartsWithNoPickupsOfTheOldRun) {
  // 20 s of the first sector: the starter weapon kills enough to leave pickups lying.
  std::ofstream(dir / "run.script") << "1200 dump " << (dir / "before.json").string() << "\n"
                                    << "1200 load Assets/Content/Scenes/ModeSectorScene\n"
                                    << "1204 dump " << (dir / "after.json").string() << "\n"
                                    << "1204 quit\n";
  ASSERT_EQ(Run("game", "--headless --scene Assets/Content/Scenes/ModeSectorScene --param SectorId=10 --script " +
                            (dir / "run.script").string()),
            0);
  EXPECT_GT(LyingPickups(dir / "before.json"), 0) << "the first run must leave pickups to mean anything";
  EXPECT_EQ(LyingPickups(dir / "after.json"), 0);
}

}  // namespace
