// The synthesiser: note names, seamless loops, and every shipped recipe rendered in
// memory and measured (ceiling, loudness band, loop seam).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/tools/synth/Synth.h"

namespace {

double Db(double v) { return 20.0 * std::log10(std::max(v, 1e-12)); }

TEST(SynthTest, NoteNames) {
  const struct {
    const char* name;
    double hz;
  } cases[] = {{"A4", 440.0},     {"A3", 220.0},     {"C4", 261.6256},
               {"C#4", 277.1826}, {"Eb5", 622.2540}, {"B-1", 15.4339}};
  for (const auto& c : cases) EXPECT_NEAR(synth::NoteFrequency(c.name), c.hz, 1e-3) << c.name;
  for (const char* bad : {"", "H4", "A", "A#", "Ax"}) EXPECT_EQ(synth::NoteFrequency(bad), 0.0) << bad;
}

TEST(SynthTest, ALoopWrapsTailsPastItsEndToTheStart) {
  // One long note struck on the last step: its release must sound at the loop's start.
  const auto json = nlohmann::json::parse(R"({ "bpm": 120, "bars": 1, "loop": true,
    "layers": [ { "wave": "sine", "freq": 220, "step": 1, "hold": 1.0, "release": 0.4,
                  "pattern": ". . . A3" } ] })");
  std::string error;
  auto recipe = synth::ParseRecipe(json, error);
  ASSERT_TRUE(recipe) << error;
  const std::vector<float> s = synth::Render(*recipe);
  ASSERT_EQ(s.size(), 88200u);  // 2 s at 44.1 kHz
  float head = 0;
  for (std::size_t i = 0; i < 4410; ++i) head = std::max(head, std::fabs(s[i]));
  EXPECT_GT(head, 0.05f);

  recipe->loop = false;
  const std::vector<float> cut = synth::Render(*recipe);
  EXPECT_EQ(cut[100], 0.0f);
}

TEST(SynthTest, RejectsBrokenRecipes) {
  for (const char* text : {R"([])", R"({"seconds": 1})", R"({"seconds": 0, "layers": [{}]})",
                           R"({"seconds": 1, "layers": [{"wave": "organ"}]})",
                           R"({"seconds": 1, "layers": [{"pattern": "A4"}]})",
                           R"({"bpm": 100, "layers": [{"pattern": "A4 Q9"}]})"}) {
    std::string error;
    EXPECT_FALSE(synth::ParseRecipe(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(SynthTest, EveryShippedRecipeIsCleanEvenAndSeamless) {
  const std::filesystem::path root = std::filesystem::path(HALCY_SOURCE_DIR) / "content" / "sound";
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    ++count;
    const std::string name = entry.path().lexically_relative(root).string();
    std::ifstream in(entry.path());
    std::string error;
    auto recipe = synth::ParseRecipe(nlohmann::json::parse(in), error);
    ASSERT_TRUE(recipe) << name << ": " << error;
    const std::vector<float> s = synth::Render(*recipe);
    ASSERT_FALSE(s.empty()) << name;
    double peak = 0, sum = 0, maxStep = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      ASSERT_TRUE(std::isfinite(s[i])) << name;
      peak = std::max(peak, static_cast<double>(std::fabs(s[i])));
      sum += static_cast<double>(s[i]) * s[i];
      if (i > 0) maxStep = std::max(maxStep, static_cast<double>(std::fabs(s[i] - s[i - 1])));
    }
    const double rms = std::sqrt(sum / static_cast<double>(s.size()));
    EXPECT_LE(Db(peak), -1.0) << name;
    // Even loudness: music within 2 dB of its target, effects in one 10 dB band.
    if (recipe->loop) {
      EXPECT_NEAR(Db(rms), recipe->loudness, 2.0) << name;
      // No click where the loop joins: the seam is no bigger a step than the body's own.
      EXPECT_LE(std::fabs(s.front() - s.back()), maxStep) << name;
    } else {
      EXPECT_GE(Db(rms), -27.0) << name;
      EXPECT_LE(Db(rms), -13.0) << name;
      EXPECT_LT(std::fabs(s.front()), 1e-3f) << name;
      EXPECT_LT(std::fabs(s.back()), 1e-3f) << name;
    }
  }
  EXPECT_GE(count, 20);
}

}  // namespace
