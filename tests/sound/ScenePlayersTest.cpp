// The scene-music component (its sector condition, start and scene-end stop, music kept
// across scenes) and the animation sound player's keyed one-shots.
#include <gtest/gtest.h>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/Sound/AnimationSoundPlayer.h"
#include "game/Sound/BGMController.h"
#include "game/Sound/BGMPlayer.h"
#include "tests/audio/AudioTestClips.h"
#include "tests/sound/SoundFixture.h"

using Velkor::BGMPlayer;

namespace {

// Fills in only the two fields that the stage condition is tested with.
std::shared_ptr<const DataTable_Mode_Sector> Sector(int id, int stage) {
  auto row = std::make_shared<DataTable_Mode_Sector>();
  row->ID = id;
  row->Stage = stage;
  return row;
}

TEST(BGMPlayerConditionTest, AlternativeClipOnceTheFirstSectorOfTheStageIsReached) {
  // Row 15 stands after row 20 although its id is lower. For stage 2, file order therefore picks
  // 20 as the threshold, where id order would pick 15.
  KeyedTable<DataTable_Mode_Sector> sectors{{10, Sector(10, 1)}, {20, Sector(20, 2)}, {15, Sector(15, 2)}};
  const struct {
    std::vector<int> cleared;
    int stage;
    bool reached;
  } cases[] = {
      {{}, 2, false},        // nothing cleared
      {{10}, 2, false},      // below the first stage-2 row (ID 20, file order)
      {{10, 20}, 2, true},   // the highest cleared id counts
      {{30, 5}, 2, true},    //
      {{15}, 2, false},      // 15 < 20: the first row with the stage decides, not the lowest id
      {{10, 20}, 3, false},  // no row has that stage
  };
  // Each case compares the highest cleared id with the threshold. With 30 and 5 cleared, 30 is
  // above 20, so stage 2 counts as reached although sector 20 itself was not cleared.
  for (const auto& c : cases) {
    SaveSectorMap saved;
    for (int id : c.cleared) saved.insert_or_assign(id, Save_SectorData{id});
    EXPECT_EQ(BGMPlayer::SectorStageReached(sectors, saved, c.stage), c.reached)
        << "stage " << c.stage << ", " << c.cleared.size() << " cleared";
  }
}

struct ScenePlayersTest : soundtest::SoundFixture {
  ScenePlayersTest() { sound->Initialize(); }
  engine::AudioSource& main() { return *sound->bgmController()->mainSource(); }
  engine::AudioSource& sub() { return *sound->bgmController()->subSource(); }
  // The fields are set after the component is added, so they count only because the player starts
  // its music in a later frame. Tests must run frames before looking at the tracks.
  BGMPlayer& Player(std::shared_ptr<const engine::AudioClip> clip, bool stopOnLeave) {
    auto& p = engine::AddComponentTo<BGMPlayer>(engine::CreateObject("music"));
    p.bgmClip = std::move(clip);
    p.subBgmClip = ambience;
    p.isSubBgmLoop = true;
    p.isStopBGM_WhenSceneChanged = stopOnLeave;
    return p;
  }
  std::shared_ptr<const engine::AudioClip> hub = audiotest::Sine("hub", 4.0f);
  std::shared_ptr<const engine::AudioClip> ambience = audiotest::Sine("ambience", 4.0f);
};

TEST_F(ScenePlayersTest, StartsBothTracksAndKeepsTheSameMusicIntoTheNextScene) {
  BGMPlayer& first = Player(hub, false);
  // 70 frames are about 1.17 s, long enough for the opening fade to end at full volume.
  engine.RunFrames(70);
  EXPECT_EQ(main().clip(), hub);
  EXPECT_FLOAT_EQ(main().volume(), 1.0f);
  EXPECT_TRUE(sub().isPlaying());
  EXPECT_TRUE(sub().loop());

  // The first player does not stop the music when it goes, so the track is still playing when the
  // second one asks for the same clip.
  engine::Destroy(&first.gameObject());
  Player(hub, true);
  // Two frames are too short for a fade-in to finish, so full volume here means none was started.
  engine.RunFrames(2);
  EXPECT_TRUE(main().isPlaying());
  EXPECT_FLOAT_EQ(main().volume(), 1.0f);  // no fade: the same clip goes on
}

TEST_F(ScenePlayersTest, LeavingASceneThatStopsTheMusicFadesBothTracksOut) {
  BGMPlayer& p = Player(hub, true);
  engine.RunFrames(70);
  // The one stop flag covers both tracks: the ambience fades out along with the music.
  engine::Destroy(&p.gameObject());
  engine.RunFrames(70);
  EXPECT_FALSE(main().isPlaying());
  EXPECT_FALSE(sub().isPlaying());
}

TEST_F(ScenePlayersTest, AnimationSoundsPlayByKeyAndOverlap) {
  auto& go = engine::CreateObject("animated");
  engine::AddComponentTo<engine::AudioSource>(go);
  auto& player = engine::AddComponentTo<REZAL::AnimationSoundPlayer>(go);
  auto early = audiotest::Constant("early", 0.1f, 0.1f);
  auto late = audiotest::Constant("late", 0.1f, 0.3f);
  // "step" is mapped twice and the later entry wins: two overlapping plays of late peak at 2 x 0.3
  // = 0.6, where early would give 0.2. The entry with a null clip is treated as if its key did not
  // exist.
  player.SetSoundMappings({{"step", early}, {"", late}, {"empty", nullptr}, {"step", late}});
  player.PlaySoundByKey("step");
  player.PlaySoundByKey("step");  // no cool-down: both sound at once
  engine.Frame();
  EXPECT_NEAR(audiotest::Peak(audio.captured(), 0, kFrame), 0.6f, 1e-5f);

  engine::LogCapture log;
  player.PlaySoundByKey("empty");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Sound key not found: empty"));
}

}  // namespace
