// The stage HUD's widgets on game time: the HP bar's intro and tracking, the boss gauge's
// countdown and health, the extra stage's gauge over a phase's bosses and its reset at each
// phase, and the DPS readout's windows (which keep closing while paused).
#include "content/stage/StageHud.h"
#include "engine/core/Component.h"
#include "engine/platform/DataFolder.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/SaveData/Records/Save_Options.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/Hud/UI_BossHP.h"
#include "game/UI/Hud/UI_DPS_Counter.h"
#include "game/UI/Hud/UI_ExtraStageBossHP.h"
#include "game/UI/Hud/UI_PlayerHP.h"
#include "tests/character/CharacterFixture.h"
#include "tests/support/TempFolder.h"

namespace {

struct HudWidgets : CharacterFixture {
  engine::GameObject& canvas = engine::CreateUIObject("HUD");

  engine::Image& Fill() {
    return engine::AddComponentTo<engine::Image>(
        engine::CreateUIObject("Fill", &engine::TransformOf(canvas)));
  }
  engine::Text& Label() {
    return engine::AddComponentTo<engine::Text>(
        engine::CreateUIObject("Label", &engine::TransformOf(canvas)));
  }
  void Run(float seconds, float step = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) engine.Frame(step);
  }
};

TEST_F(HudWidgets, HpBarCountsUpToTheMaximumThenTracksTheRealHealth) {
  PlayerCharacterBehaviour& player = MakePlayer(250);
  player.TakeDamageSilent(BigDouble(150));
  auto& hp =
      engine::AddComponentTo<UI_PlayerHP>(engine::CreateUIObject("PlayerHP", &engine::TransformOf(canvas)));
  engine::Image& fill = Fill();
  engine::Text& label = Label();
  hp.hp_Fill = &fill;
  hp.t_hp_inner = &label;
  hp.playerCharacter = &player;
  engine.Frame(0.05f);
  EXPECT_EQ(label.text(), "0/250");
  Run(0.4f);
  EXPECT_FALSE(hp.isInitialized) << "the intro takes 0.8 s";
  EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.07f);
  Run(0.45f);
  EXPECT_TRUE(hp.isInitialized);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
  Run(0.4f);
  EXPECT_EQ(label.text(), "100/250") << "tracking shows the real health";
  EXPECT_NEAR(fill.fillAmount(), 0.4f, 1e-4f);
  player.isDead = true;
  Run(0.4f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);

  // The corruption readout: shown on request, the shortfall as plain text.
  auto& root = engine::CreateUIObject("Corruption", &engine::TransformOf(canvas));
  engine::SetActive(root, false);
  hp.corruption_Root = &root;
  hp.t_Corruption_Value = &label;
  hp.SetCorruptionRoot(true);
  hp.SetCorruptionValue(12.5f);
  EXPECT_TRUE(hp.IsCorruptionRootActive());
  EXPECT_EQ(label.text(), "12.5");
}

TEST_F(HudWidgets, BossGaugeCountsDownToTheBossThenShowsItsHealth) {
  auto& gaugeObject = engine::CreateUIObject("BossGauge", &engine::TransformOf(canvas));
  auto& gauge = engine::AddComponentTo<UI_BossHP>(gaugeObject);
  engine::Image& fill = Fill();
  gauge.hp_Fill = &fill;
  gauge.t_comment = &engine::CreateUIObject("Incoming", &engine::TransformOf(gaugeObject));
  gauge.t_aftercomment = &engine::CreateUIObject("Present", &engine::TransformOf(gaugeObject));
  engine.Frame(0.05f);
  EXPECT_TRUE(engine::ActiveSelf(*gauge.t_comment));
  EXPECT_FALSE(engine::ActiveSelf(*gauge.t_aftercomment));
  gauge.InitData(30);
  Run(15.0f, 0.25f);
  EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.02f);

  // The boss arrives early at a quarter of its health: the bar slides there in 0.3 s.
  EnemyCharacterBehaviour& boss = MakeEnemy(400);
  boss.TakeDamage(BigDouble(300));
  gauge.SetAppearBoss(boss);
  Run(0.1f);
  EXPECT_GT(fill.fillAmount(), 0.3f) << "slides, does not jump";
  Run(0.3f);
  EXPECT_NEAR(fill.fillAmount(), 0.25f, 1e-4f);
  EXPECT_FALSE(engine::ActiveSelf(*gauge.t_comment));
  EXPECT_TRUE(engine::ActiveSelf(*gauge.t_aftercomment));
  engine::Destroy(&boss.gameObject());
  Run(0.2f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f) << "a boss that is gone empties the bar";
  EXPECT_FALSE(gauge.isBossAppear);
}

TEST_F(HudWidgets, ExtraStageGaugeSumsAPhasesBossesAndStartsOverAtEachPhase) {
  // Driven as in the stage: the run controller's notices, relayed by the HUD.
  run->gameMode = Enum_GameMode::Mode_ExtraStage;
  auto& hud = engine::AddComponentTo<StageHud>(canvas);
  auto& gaugeObject = engine::CreateUIObject("BossGauge", &engine::TransformOf(canvas));
  auto& gauge = engine::AddComponentTo<UI_ExtraStageBossHP>(gaugeObject);
  engine::Image& fill = Fill();
  gauge.hp_Fill = &fill;
  gauge.t_comment = &engine::CreateUIObject("Incoming", &engine::TransformOf(gaugeObject));
  gauge.t_aftercomment = &engine::CreateUIObject("Present", &engine::TransformOf(gaugeObject));
  hud.bossHP = &gauge;
  const auto startPhase = [this] {
    run->ResetBossGauge();
    run->SetBossAppearTime(10);
    run->SetBossGauge(true);
  };
  startPhase();
  Run(5.0f, 0.25f);
  EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.06f) << "the countdown to the phase's first boss";

  EnemyCharacterBehaviour& small = MakeEnemy(100);
  EnemyCharacterBehaviour& big = MakeEnemy(300);
  run->SetAppearBoss(small);
  engine.Frame(0.05f);
  run->SetAppearBoss(big);
  engine.Frame(0.05f);
  EXPECT_EQ(gauge.bosses.size(), 2u);
  small.isDead = true;
  big.TakeDamage(BigDouble(150));
  Run(0.4f);
  EXPECT_NEAR(fill.fillAmount(), 0.375f, 1e-3f) << "(0 + 150) / (100 + 300)";
  EXPECT_TRUE(engine::ActiveSelf(*gauge.t_aftercomment));

  // The next phase has the same appear time: the gauge still empties and counts down again.
  startPhase();
  Run(0.1f);
  EXPECT_TRUE(gauge.bosses.empty()) << "the last phase's bosses are forgotten";
  EXPECT_TRUE(engine::ActiveSelf(*gauge.t_comment));
  EXPECT_LT(fill.fillAmount(), 0.05f);
  Run(5.0f, 0.25f);
  EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.06f);
  EnemyCharacterBehaviour& next = MakeEnemy(200);
  run->SetAppearBoss(next);
  engine.Frame(0.05f);
  EXPECT_EQ(gauge.bosses.size(), 1u);
  next.isDead = true;
  Run(0.2f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f) << "every boss dead empties the bar";
}

TEST_F(HudWidgets, DpsIsTheWindowsDamageOverItsRealLengthAndFallsToZeroWhilePaused) {
  TempFolder dir;
  engine::DataFolder::SetOverride(dir.path());
  SaveDataManager::instance().Options().isDPSCounter = true;
  auto& counter =
      engine::AddComponentTo<UI_DPS_Counter>(engine::CreateUIObject("DPS", &engine::TransformOf(canvas)));
  engine::Text& label = Label();
  counter.t_DPS_Value = &label;
  engine.Frame(0.0f);
  EXPECT_TRUE(engine::ActiveSelf(counter.gameObject()));
  EXPECT_EQ(label.text(), "0.0");
  stats->AddTotalDamage(BigDouble(5000));
  for (int i = 0; i < 4; ++i) engine.Frame(0.255f);  // the window closes after 1.02 s
  EXPECT_EQ(label.text(), "4,902.0");
  TimeScaleHelper::instance()->SetIsPaused(true);
  for (int i = 0; i < 4; ++i) engine.Frame(0.255f);
  EXPECT_EQ(label.text(), "0.0");
  TimeScaleHelper::instance()->SetIsPaused(false);

  // With the option off the counter hides itself.
  SaveDataManager::instance().Options().isDPSCounter = false;
  auto& hidden =
      engine::AddComponentTo<UI_DPS_Counter>(engine::CreateUIObject("DPS2", &engine::TransformOf(canvas)));
  engine.Frame(0.05f);
  EXPECT_FALSE(engine::ActiveSelf(hidden.gameObject()));
  engine::Destroy(&counter.gameObject());
  engine.Frame(0.05f);
  stats->AddTotalDamage(BigDouble(1));  // the destroyed counter no longer listens
  engine::DataFolder::SetOverride({});
}

}  // namespace

#include "game/UI/Hud/UI_StageProgression.h"

namespace {

// The campaign widget over the shipped sector table (ten rows) and a save of its own: the
// bar is the cleared share, the first uncleared dot blinks, dots past the table are hidden,
// and an override for dot 0 or a second one for the same dot is ignored.
TEST_F(HudWidgets, StageProgressionShowsTheClearedShareAndBlinksTheNextSector) {
  TempFolder dir;
  engine::DataFolder::SetOverride(dir.path());
  SaveDataManager& save = SaveDataManager::instance();
  save.ResetSaveData();
  for (int id : {10, 20, 40}) save.SetSectorData(id, id / 10);

  engine::GameObject& host = engine::CreateUIObject("Progression", &engine::TransformOf(canvas));
  engine::SetActive(host, false);  // configured before it wakes, as a template would be
  auto& progression = engine::AddComponentTo<UI_StageProgression>(host);
  engine::Image& bar = Fill();
  engine::Text& text = Label();
  progression.progressBar = &bar;
  progression.progressText = &text;
  std::vector<engine::Image*> dots;
  for (int i = 0; i < 12; ++i) {
    dots.push_back(&Fill());
    progression.dotImages.emplace_back(dots.back());
  }
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  progression.dotColorOverrides = {{.dotIndex = 0, .overrideClearedColor = true, .clearedColor = red},
                                   {.dotIndex = 2, .overrideClearedColor = true, .clearedColor = green},
                                   {.dotIndex = 2, .overrideClearedColor = true, .clearedColor = red}};
  engine::SetActive(host, true);
  engine.Frame(0.05f);

  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.3f);
  EXPECT_EQ(text.text(), "30.0%");
  EXPECT_EQ(progression.DotColorOverrideMap().size(), 1u) << "dot 0 and the second override for dot 2 are ignored";
  EXPECT_EQ(dots[0]->color(), progression.clearedDotColor);
  EXPECT_EQ(dots[1]->color(), green) << "dot 2 (sector 20) takes its first override";
  EXPECT_EQ(progression.BlinkingDot(), 2) << "sector 30 is the first not cleared";
  EXPECT_EQ(dots[4]->color(), progression.lockedDotColor);
  EXPECT_FALSE(engine::ActiveSelf(dots[10]->gameObject())) << "no eleventh sector";
  const engine::Color before = dots[2]->color();
  Run(0.3f);
  EXPECT_NE(dots[2]->color(), before) << "blinking towards the blink colour";

  for (int id = 10; id <= 100; id += 10) save.SetSectorData(id, id / 10);
  progression.Refresh();
  EXPECT_EQ(text.text(), "100.0%");
  EXPECT_EQ(progression.BlinkingDot(), -1) << "all cleared: nothing blinks";
  save.ResetSaveData();
  engine::DataFolder::SetOverride({});
}

}  // namespace
