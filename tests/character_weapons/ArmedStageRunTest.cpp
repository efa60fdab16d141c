// The built game in a sector stage with a save whose node tree unlocks every weapon kind
// and every extra: the player carries all four weapons and the stage runs on with them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct ArmedStageRun : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("halcy_armed_run_" + std::to_string(::getpid()));
  ArmedStageRun() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
  }
  ~ArmedStageRun() override { std::filesystem::remove_all(dir); }

  int Run(const std::string& tool, const std::string& args) const {
    const std::string cmd = std::string(HALCY_BINARY_DIR) + "/bin/" + tool + " --data-dir " +
                            (dir / "data").string() + " " + args + " > /dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// The first node of each weapon kind's group (2000-2030) and each extra's (5000-5030).
std::string UnlockEveryWeaponNodes() {
  const int groups[][2] = {{2000, 200001}, {2010, 201001}, {2020, 202001}, {2030, 203001},
                           {5000, 500001}, {5010, 501001}, {5020, 502001}, {5030, 503001}};
  std::string json = "{";
  for (const auto& [group, id] : groups) {
    if (json.size() > 1) json += ",";
    json += "\"" + std::to_string(group) + "\":[{\"groupId\":" + std::to_string(group) +
            ",\"dataId\":" + std::to_string(id) + ",\"nodeEnabled\":1,\"branchActive\":0}]";
  }
  return json + "}";
}

}  // namespace

TEST_F(ArmedStageRun, EveryUnlockedKindIsCarriedThroughTheRun) {
  ASSERT_EQ(Run("savetool", "init"), 0);
  ASSERT_EQ(Run("savetool", "set node '" + UnlockEveryWeaponNodes() + "'"), 0);
  const auto dump = dir / "dump.json";
  ASSERT_EQ(Run("game",
                "--headless --scene Assets/Content/Scenes/ModeSectorScene --param SectorId=10 "
                "--frames 300 --dump-state " +
                    dump.string()),
            0);
  const std::string state = Read(dump);
  for (const char* name :
       {"\"ProjectileWeapon\"", "\"ExplosionWeapon\"", "\"CorrosionWeapon\"", "\"ElectricWeapon\""})
    EXPECT_NE(state.find(name), std::string::npos) << name;
  // The explosion and the corrosion field live under their weapons for the whole stage.
  EXPECT_NE(state.find("ExplosionBase"), std::string::npos);
  EXPECT_NE(state.find("CorrosionBase"), std::string::npos);
}
