// Graphics options: which passes the screen-effect switch touches, which cameras the
// post-processing switch touches, the glitch/VHS rule from progress and the noise
// option, and the photosensitivity values reaching the renderers' property blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Visual/ExtraStageBackgroundEffectChecker.h"
#include "game/Visual/ExtraStageEffect.h"
#include "game/Visual/PSEAdjustmentComponent.h"
#include "game/Visual/PostProcessVolume.h"
#include "game/Visual/RenderFeatureController.h"
#include "game/Visual/VolumeProfileControl.h"
#include "tests/support/TempFolder.h"

using engine::ScreenPasses;

namespace {

bool Active(const char* name) { return ScreenPasses::Find(name)->active(); }

struct PassesTest : ::testing::Test {
  engine::Engine engine;
  PassesTest() { ScreenPasses::ResetAll(); }
  ~PassesTest() override { ScreenPasses::ResetAll(); }
};

TEST_F(PassesTest, ScreenEffectSwitchesEveryPassButTheVolumeOnes) {
  ScreenPasses::SetActive("Glitch", true);
  ScreenPasses::SetActive("VHS", false);
  ScreenPasses::SetActive("Glow", true);  // mixed states before: on sets all anyway
  RenderFeatureController& c = *RenderFeatureController::instance();

  c.SetRenderFeatureEnabled(true);
  EXPECT_TRUE(Active("Scanlines"));
  EXPECT_TRUE(Active("Glow"));
  c.SetRenderFeatureEnabled(false);
  EXPECT_FALSE(Active("Scanlines"));
  EXPECT_FALSE(Active("Glow"));
  // The noise option owns these two; the screen-effect switch never moves them.
  EXPECT_TRUE(Active("Glitch"));
  EXPECT_FALSE(Active("VHS"));
  c.SetRenderFeatureEnabled(true);
  EXPECT_TRUE(Active("Glitch"));
  EXPECT_FALSE(Active("VHS"));
}

TEST_F(PassesTest, PostProcessingOptionLeavesTheMainCameraAlone) {
  auto& mainObject = engine::CreateObject("Main");
  engine::SetTag(mainObject, engine::Camera::kMainCameraTag);
  auto& main = engine::AddComponentTo<engine::Camera>(mainObject);
  auto& ui = engine::AddComponentTo<engine::Camera>(engine::CreateObject("UI"));
  auto& off = engine::AddComponentTo<engine::Camera>(engine::CreateObject("Disabled"));
  off.SetEnabled(false);
  RenderFeatureController& c = *RenderFeatureController::instance();

  c.SetAllCamerasPostProcessingEnabled(true);
  EXPECT_FALSE(main.renderPostProcessing());
  EXPECT_TRUE(ui.renderPostProcessing());
  EXPECT_FALSE(off.renderPostProcessing());
  c.SetAllCamerasPostProcessingEnabled(false);
  EXPECT_FALSE(ui.renderPostProcessing());

  c.SetPostProcessingEnabled(true);
  EXPECT_TRUE(main.renderPostProcessing());
  EXPECT_TRUE(c.IsPostProcessingEnabled());
  engine::LogCapture log;
  c.SetPostProcessingEnabled(nullptr, true);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Camera가 null입니다."));
}

std::shared_ptr<DataTable_Mode_ExtraStage> Phase(int group, int id, std::optional<std::string> effect,
                                                 int glitch, int vhs) {
  auto row = std::make_shared<DataTable_Mode_ExtraStage>();
  row->GroupID = group;
  row->ID = id;
  row->Effect_Resource = std::move(effect);
  row->Volume_Glitch = glitch;
  row->Volume_Vhs = vhs;
  return row;
}

GroupedTable<DataTable_Mode_ExtraStage> ExtraStageTable() {
  GroupedTable<DataTable_Mode_ExtraStage> table;
  // Group 1: the first phase's resource is too short to count; the second decides.
  table[1][101] = Phase(1, 101, "abc", 1, 1);
  table[1][102] = Phase(1, 102, "Assets/Content/Materials/Noise1.mat", 1, 0);
  // Group 2: VHS only; listed before group 3 in the table but lower in id.
  table[2][201] = Phase(2, 201, std::nullopt, 1, 1);
  table[2][202] = Phase(2, 202, "Assets/Content/Materials/Noise2.mat", 0, 1);
  // Group 3: no phase has an effect.
  table[3][301] = Phase(3, 301, "12345", 1, 1);
  return table;
}

std::vector<Save_ExtraStage> Cleared(std::initializer_list<int> groups) {
  std::vector<Save_ExtraStage> out;
  for (int g : groups) out.push_back(Save_ExtraStage{g});
  return out;
}

TEST(ExtraStageNoiseRule, GlitchAndVhsFollowTheHighestClearedStageAndTheNoiseOption) {
  const auto table = ExtraStageTable();
  const struct {
    bool noise;
    std::vector<Save_ExtraStage> cleared;
    bool glitch, vhs;
  } cases[] = {
      {true, {}, false, false},                // nothing cleared
      {true, Cleared({1}), true, false},       // first row with a long enough resource
      {false, Cleared({1}), false, false},     // noise off: both off whatever the progress
      {true, Cleared({1, 2}), false, true},    // highest group wins, not the first saved
      {true, Cleared({2, 1}), false, true},    //   whatever the save order
      {true, Cleared({1, 3}), false, false},   // highest group has no effect row
      {true, Cleared({1, 99}), false, false},  // highest group gone from the table
  };
  for (const auto& c : cases) {
    const auto e = ExtraStageEffect::Derive(c.noise, c.cleared, table);
    EXPECT_EQ(e.glitch, c.glitch) << c.noise << " " << c.cleared.size();
    EXPECT_EQ(e.vhs, c.vhs) << c.noise << " " << c.cleared.size();
  }
}

TEST(ExtraStageNoiseRule, AGroupGoneFromTheTableWarnsInsteadOfFailing) {
  engine::LogCapture log;
  EXPECT_EQ(ExtraStageEffect::FindEffectRow(Cleared({99}), ExtraStageTable()), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "99"));
}

TEST_F(PassesTest, VolumeOverridesSwitchTheirPassesAndToleratePiecesMissing) {
  auto& g = engine::CreateObject("Volume");
  auto& volume = engine::AddComponentTo<PostProcessVolume>(g);
  auto& control = engine::AddComponentTo<VolumeProfileControl>(g);
  control.SetEnabled(false);  // keep Start from reading the saved progress

  control.SetGlitchActive(true);  // no volume set: nothing happens
  EXPECT_FALSE(Active("Glitch"));
  control.volume_Global = &volume;
  control.SetGlitchActive(true);  // no profile: nothing happens
  EXPECT_FALSE(control.IsGlitchActive());

  volume.profile = std::make_shared<VolumeProfile>(std::vector<std::string>{"Glitch"});
  control.SetGlitchActive(true);
  control.SetVhsActive(true);  // the profile holds no VHS override
  EXPECT_TRUE(Active("Glitch"));
  EXPECT_TRUE(control.IsGlitchActive());
  EXPECT_FALSE(Active("VHS"));
  EXPECT_FALSE(control.IsVhsActive());
  control.ToggleGlitch();
  EXPECT_FALSE(Active("Glitch"));
}

struct PseTest : ::testing::Test {
  engine::Engine engine;
  TempFolder folder;
  PseTest() {
    engine::Preferences::SetFilePathForTesting(folder.path() / "preferences.json");
    GameOption::ResetForTesting();
  }
  ~PseTest() override {
    GameOption::ResetForTesting();
    engine::Preferences::SetFilePathForTesting({});
  }
};

TEST_F(PseTest, TheLevelsValueReachesMatchingRenderersThroughTheirPropertyBlocks) {
  auto row = std::make_shared<DataTable_PSE_Option>();
  row->resource_path = "Assets/Content/Materials/Effects/ElectricGlow.mat";
  row->variable_name = "_FlashAmount";
  row->v_upper = 1.0f;
  row->v_middle = 0.5f;
  row->v_lower = 0.1f;
  const auto shared = std::make_shared<engine::Material>("ElectricGlow");
  shared->SetFloat("_FlashAmount", 0.9f);

  auto& g = engine::CreateObject("Effect");
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(g);
  sprite.SetSharedMaterial(shared);
  auto& line = engine::AddComponentTo<engine::LineRenderer>(engine::CreateObject("Other"));
  line.SetSharedMaterial(std::make_shared<engine::Material>("Sparks"));  // another material
  auto& pse = engine::AddComponentTo<PSEAdjustmentComponent>(g);
  pse._spriteRenderer = &sprite;
  pse._lineRenderer = &line;
  pse._dataTable = row;

  const struct {
    int level;
    float expected;
  } levels[] = {{0, 1.0f}, {1, 0.5f}, {2, 0.1f}};
  for (const auto& l : levels) {
    GameOption::set_PSEOption(l.level);
    pse.AdjustPSE();
    engine::MaterialPropertyBlock block;
    sprite.GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_FlashAmount"), l.expected) << l.level;
    EXPECT_FLOAT_EQ(sprite.MaterialFloat("_FlashAmount"), l.expected);
    EXPECT_EQ(pse.appliedPSEOption, l.level);
  }
  EXPECT_FLOAT_EQ(shared->GetFloat("_FlashAmount"), 0.9f);  // the shared material is untouched
  EXPECT_FALSE(line.HasPropertyBlock());                    // its material name does not match

  // A stored level outside 0..2 leaves the block as it was.
  GameOption::set_PSEOption(7);
  pse.AdjustPSE();
  EXPECT_FLOAT_EQ(sprite.MaterialFloat("_FlashAmount"), 0.1f);

  // A reused projectile catches up only when the level changed.
  GameOption::set_PSEOption(1);
  pse.ReapplyIfOptionChanged();
  EXPECT_FLOAT_EQ(sprite.MaterialFloat("_FlashAmount"), 0.5f);
  engine::MaterialPropertyBlock cleared;
  sprite.SetPropertyBlock(cleared);
  pse.ReapplyIfOptionChanged();  // same level: nothing written
  EXPECT_FALSE(sprite.HasPropertyBlock());
}

}  // namespace

namespace {

TEST(ExtraStageBackground, TheImageFollowsTheNoiseOptionInTheNextFrame) {
  TempFolder folder;
  engine::DataFolder::SetOverride(folder.path());
  {
    engine::Engine engine;
    SaveDataManager& save = SaveDataManager::instance();
    save.Initialize();
    save.SetNoiseEffect(false);
    auto& g = engine::CreateUIObject("Background");
    auto& image = engine::AddComponentTo<engine::Image>(g);
    auto& checker = engine::AddComponentTo<ExtraStageBackgroundEffectChecker>(g);
    checker.image_Background = &image;
    engine.Frame();
    EXPECT_FALSE(image.enabled());
    save.SetNoiseEffect(true);
    engine.Frame();
    EXPECT_TRUE(image.enabled());
    EXPECT_TRUE(checker.lastIsNoiseEffect);
    save.SetNoiseEffect(false);
    engine.Frame();
    EXPECT_FALSE(image.enabled());
  }
  engine::DataFolder::SetOverride({});
}

}  // namespace
