// The stage music follows the boss fight: the boss track from the boss's arrival until it
// is down, then the stage track; a run lost in the boss fight goes back to the stage track.
#include "game/Scene/StageMusic.h"
#include "tests/character/CharacterFixture.h"

namespace {

struct StageMusicTest : CharacterFixture {
  StageMusic& music = engine::AddComponentTo<StageMusic>(engine::CreateObject("Music"));
};

TEST_F(StageMusicTest, BossTrackLastsWhileTheBossLives) {
  run->player = &MakePlayer(100);
  engine.Frame();
  EXPECT_STREQ(music.CurrentTrack().c_str(), StageMusic::STAGE_TRACK);
  auto& boss = MakeEnemy(500);
  run->SetAppearBoss(boss);
  engine.Frame();
  EXPECT_STREQ(music.CurrentTrack().c_str(), StageMusic::BOSS_TRACK);
  boss.isDead = true;
  engine.Frame();
  EXPECT_STREQ(music.CurrentTrack().c_str(), StageMusic::STAGE_TRACK);
}

TEST_F(StageMusicTest, ALostBossFightReturnsToTheStageTrack) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->player = &p;
  run->SetAppearBoss(MakeEnemy(500));
  engine.Frame();
  EXPECT_STREQ(music.CurrentTrack().c_str(), StageMusic::BOSS_TRACK);
  p.isDead = true;
  engine.Frame();
  engine.Frame();
  EXPECT_TRUE(run->isGameOver);
  EXPECT_STREQ(music.CurrentTrack().c_str(), StageMusic::STAGE_TRACK);
}

}  // namespace
