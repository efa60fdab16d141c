// Music tracks: fades on scaled time, the same clip kept, a stop that wins over a
// repeated request, the secondary track, and the hub loop from the built content
// reaching the capture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "game/Sound/BGMController.h"
#include "tests/audio/AudioTestClips.h"
#include "tests/sound/SoundFixture.h"

namespace {

struct BGMTest : soundtest::SoundFixture {
  BGMTest() { sound->Initialize(); }
  engine::AudioSource& main() { return *sound->bgmController()->mainSource(); }
  engine::AudioSource& sub() { return *sound->bgmController()->subSource(); }
  std::shared_ptr<const engine::AudioClip> a = audiotest::Sine("musicA", 4.0f);
  std::shared_ptr<const engine::AudioClip> b = audiotest::Sine("musicB", 4.0f);
};

TEST_F(BGMTest, FadeInReachesFullVolumeAfterItsDurationInScaledTime) {
  engine::Time::SetTimeScale(2.0f);  // 1 s of fade takes 0.5 s
  engine.Frame();
  sound->PlayBGM(a, 1.0f);
  EXPECT_TRUE(main().isPlaying());
  engine.RunFrames(14);  // 15 steps of 1/30 s so far
  EXPECT_NEAR(main().volume(), 0.5f, 1e-4f);
  engine.RunFrames(15);
  EXPECT_FLOAT_EQ(main().volume(), 1.0f);
}

TEST_F(BGMTest, AnotherClipFadesOutThenInAndTheSameClipChangesNothing) {
  sound->PlayBGM(a, 0.0f);  // no fade: at once, volume 1
  EXPECT_EQ(main().clip(), a);
  EXPECT_FLOAT_EQ(main().volume(), 1.0f);

  engine.Frame();
  sound->PlayBGM(b, 0.5f);
  engine.RunFrames(15);  // 0.25 s of the fade-out
  EXPECT_EQ(main().clip(), a);
  EXPECT_NEAR(main().volume(), 0.5f, 0.04f);
  sound->PlayBGM(a, 0.5f);  // a is still the playing clip: nothing changes
  engine.RunFrames(16);
  EXPECT_EQ(main().clip(), b);
  EXPECT_LT(main().volume(), 0.1f);  // fading in from 0
  engine.RunFrames(31);
  EXPECT_FLOAT_EQ(main().volume(), 1.0f);
}

TEST_F(BGMTest, StopWinsOverTheSameClipAskedForDuringItsFade) {
  sound->PlayBGM(a, 0.0f);
  engine.Frame();
  sound->StopBGM(0.5f);
  engine.RunFrames(10);
  sound->PlayBGM(a, 0.5f);  // mid-fade: the same clip, nothing changes
  engine.RunFrames(30);
  EXPECT_FALSE(main().isPlaying());
  sound->PlayBGM(a, 0.5f);  // after the fade the clip starts again, fading in from 0
  EXPECT_TRUE(main().isPlaying());
  EXPECT_LT(main().volume(), 0.05f);
}

TEST_F(BGMTest, SubTrackStartsAtOnceKeepsItsClipAndFadesOutOnStop) {
  sound->PlaySubBGM(a, false, 0.4f);
  EXPECT_TRUE(sub().isPlaying());
  EXPECT_FLOAT_EQ(sub().volume(), 0.4f);
  EXPECT_FALSE(sub().loop());
  engine.RunFrames(5);
  sound->PlaySubBGM(a, true, 0.8f);  // same clip: loop and volume only
  EXPECT_TRUE(sub().loop());
  EXPECT_FLOAT_EQ(sub().volume(), 0.8f);
  sound->PlaySubBGM(std::shared_ptr<const engine::AudioClip>(), true, 1.0f);  // nothing
  EXPECT_EQ(sub().clip(), a);
  sound->StopSubBGM(0.25f);
  engine.RunFrames(20);
  EXPECT_FALSE(sub().isPlaying());
  EXPECT_FLOAT_EQ(sub().volume(), 0.0f);
}

TEST_F(BGMTest, HubMusicFromTheBuiltContentReachesTheOutput) {
  sound->SetBGMVolume(1.0f);
  sound->PlayBGM(std::string("Assets/Content/Sound/BGM/Hub"), 1.0f);
  ASSERT_TRUE(main().isPlaying()) << "the hub loop should be in the built content";
  engine.RunFrames(120);
  const float rms = audiotest::Rms(audio.captured(), 60 * kFrame, 120 * kFrame);
  EXPECT_GT(20.0f * std::log10(rms), -30.0f);
  EXPECT_EQ(main().clip()->name, "Hub");
  EXPECT_TRUE(main().loop());
}

}  // namespace
