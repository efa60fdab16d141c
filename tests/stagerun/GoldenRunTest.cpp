// The golden run: the first sector played headless from a script at a fixed seed, two
// minutes of game time with the boss fight. Its object trees (mid-run and at the end) and
// its save must come out the same on every run and in every build type, so a change that
// alters play shows up here.
//
// When play changes on purpose: run `build/test/bin/test_stagerun --gtest_filter='GoldenRun*'`,
// check in a screenshot or the dumps that the new play is what you meant (the failure message
// names the files; HALCY_GOLDEN_KEEP=1 keeps them), copy the two digests the failure prints
// into kStateDigest and kSaveDigest below, and check a Release build gives them too.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/stagerun/GameRun.h"

namespace {

// The trees hold the data-mining service object, which lives in every scene.
constexpr const char* kStateDigest = "918a2580406335a6";
constexpr const char* kSaveDigest = "6c093196215b2a51";

// FNV-1a, 64 bits: enough to tell two dumps apart, and the same on every machine.
std::string Digest(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  static const char* const kHex = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = kHex[h & 0xf];
  return out;
}

// The save holds wall-clock times (the data mining's last save, achievement unlocks): the
// only part of it a run at a fixed seed cannot fix.
std::string WithoutClockTimes(const std::string& save) {
  static const std::regex kTime(R"("\d{4}-\d{2}-\d{2}T[0-9:.]+Z?")");
  return std::regex_replace(save, kTime, "\"<time>\"");
}

struct GoldenRun : GameRun {
  GoldenRun() : GameRun("golden_run") {}
  ~GoldenRun() override {
    if (std::getenv("HALCY_GOLDEN_KEEP"))
      std::filesystem::copy(dir, kept(), std::filesystem::copy_options::recursive);
  }
  std::filesystem::path kept() const { return dir.string() + "_kept"; }
};

TEST_F(GoldenRun, TheFirstSectorPlaysTheSameEveryTime) {
  const auto mid = dir / "mid.json";
  const auto end = dir / "end.json";
  // Weave left and right under the first waves, step up once, then stand for the boss.
  std::ofstream(dir / "run.script") << "120 key down a\n300 key up a\n300 key down d\n600 key up d\n"
                                       "600 key down w\n660 key up w\n900 key down a\n1080 key up a\n"
                                       "3600 dump "
                                    << mid.string() << "\n7200 quit\n";
  ASSERT_EQ(Run("game",
                "--headless --seed 12345 --scene Assets/Content/Scenes/ModeSectorScene --param SectorId=10 "
                "--script " +
                    (dir / "run.script").string() + " --dump-state " + end.string()),
            0);
  const std::string midState = Read(mid);
  const std::string endState = Read(end);
  ASSERT_NE(midState.find("\"frame\": 3600"), std::string::npos) << "the mid-run dump was written";
  ASSERT_NE(endState.find("\"UI_Sector_Clear"), std::string::npos) << "the run ends on the clear popup";
  ASSERT_EQ(Run("savetool", "dump all", (dir / "save.json").string()), 0);
  const std::string save = Read(dir / "save.json");
  ASSERT_NE(save.find("\"SectorId\": 10"), std::string::npos) << "the clear is saved";

  const std::string where = std::getenv("HALCY_GOLDEN_KEEP") ? " (files in " + kept().string() + ")" : "";
  EXPECT_EQ(Digest(midState + endState), kStateDigest) << "the object trees changed" << where;
  EXPECT_EQ(Digest(WithoutClockTimes(save)), kSaveDigest) << "the save changed" << where;
}

}  // namespace
