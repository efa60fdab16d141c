// Effects through the pool, measured on the capture: the per-clip cool-down, voice
// stealing with a bounded hand-out record, the address variants, and the effects
// volume on a full-scale tone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/platform/Log.h"
#include "game/Sound/SFXController.h"
#include "tests/audio/AudioTestClips.h"
#include "tests/sound/SoundFixture.h"

namespace {

struct SFXControllerTest : soundtest::SoundFixture {
  SFXControllerTest() { sound->Initialize(); }
  Velkor::SFXController& sfx() { return *sound->sfxController(); }
  // Which of the captured 1/60 s blocks start with sound.
  std::vector<bool> Onsets(int frames) const {
    std::vector<bool> out;
    out.reserve(static_cast<std::size_t>(frames));
    for (int f = 0; f < frames; ++f)
      out.push_back(audio.captured()[static_cast<std::size_t>(f) * kFrame * 2] != 0.0f);
    return out;
  }
};

TEST_F(SFXControllerTest, SameClipOnConsecutiveFramesPlaysOnlyAsTheCooldownAllows) {
  // A blip shorter than one frame, asked for before every frame.
  auto blip = audiotest::Constant("blip", 0.004f, 0.5f);
  auto twin = audiotest::Constant("blip", 0.004f, 0.5f);  // another clip with the same name
  for (int f = 0; f < 13; ++f) {
    sound->PlaySFX(f % 2 ? twin : blip);
    engine.Frame();
  }
  const std::vector<bool> expected = {true,  false, false, false, false, false, true,
                                      false, false, false, false, false, true};
  EXPECT_EQ(Onsets(13), expected);
}

TEST_F(SFXControllerTest, CooldownOfOneFrameBlocksOnlyTheRestOfThatFrame) {
  auto& host = *sound->hostObject();
  Velkor::SFXController quick(host, 2, "SFX", 0);  // held at 1
  EXPECT_EQ(quick.cooldownFrames(), 1);
  auto blip = audiotest::Constant("quick", 0.004f, 0.5f);
  quick.Play(blip, 1.0f, 1.0f);
  EXPECT_TRUE(quick.IsCoolingDown("quick"));
  engine.Frame();
  EXPECT_FALSE(quick.IsCoolingDown("quick"));
  quick.Dispose();
  quick.Dispose();  // twice is harmless
}

TEST_F(SFXControllerTest, AllVoicesBusyStealsTheOldestHandOut) {
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  clips.reserve(21);
  for (int i = 0; i < 21; ++i) clips.push_back(audiotest::Constant("clip" + std::to_string(i), 1.0f, 0.01f));
  for (int i = 0; i < 21; ++i) sound->PlaySFX(clips[static_cast<std::size_t>(i)]);
  Velkor::SoundPool& pool = sfx().soundPool();
  ASSERT_EQ(pool.size(), 20);
  EXPECT_EQ(pool.voice(0)->clip(), clips[20]);  // voice 0 was handed out first
  EXPECT_EQ(pool.voice(1)->clip(), clips[1]);
  EXPECT_TRUE(pool.voice(0)->isPlaying());
  EXPECT_EQ(pool.playingSources().front(), 1);  // the next to go
  EXPECT_EQ(pool.playingSources().back(), 0);

  // Many short effects over many frames: the record never outgrows the pool.
  auto blip = audiotest::Constant("short", 0.004f, 0.1f);
  for (int f = 0; f < 200; ++f) {
    for (int k = 0; k < 3; ++k) sound->PlaySFX(audiotest::Constant("s" + std::to_string(k), 0.004f, 0.1f));
    engine.Frame();
  }
  EXPECT_LE(pool.playingSources().size(), 20u);
}

TEST_F(SFXControllerTest, AddressVariantsBlockTheAddressAndTheClipNameAndLog) {
  const std::string address = "Assets/Content/Sound/SFX/UI_Click";
  engine::LogCapture log;
  sfx().Play(address, 1.0f);
  EXPECT_TRUE(sfx().IsCoolingDown(address));
  EXPECT_TRUE(sfx().IsCoolingDown("UI_Click"));
  sfx().Play(address, 1.0f, 1.5f);
  EXPECT_TRUE(log.Contains(engine::LogType::Info, "SFX cooldown... : " + address));
  auto clip = engine.assets().LoadAudioClip(address);
  ASSERT_NE(clip, nullptr);
  sfx().Play(clip, 1.0f);
  EXPECT_TRUE(log.Contains(engine::LogType::Info, "SFX cooldown... : UI_Click"));
  sfx().Play("Assets/Content/Sound/SFX/NoSuchSound", 1.0f);  // nothing; the store logs
  EXPECT_FALSE(sfx().IsCoolingDown("Assets/Content/Sound/SFX/NoSuchSound"));
}

TEST_F(SFXControllerTest, EffectsVolumeAtHalfLowersAFullScaleToneBy6dB) {
  sound->SetSFXVolume(1.0f);
  sound->PlaySFX(audiotest::Sine("tone", 1.0f, 480.0f, 1.0f));
  engine.RunFrames(3);
  const float full = audiotest::Rms(audio.captured(), kFrame, 3 * kFrame);
  sound->SetSFXVolume(0.5f);
  engine.RunFrames(1);  // the change ramps over one block
  audio.ClearCapture();
  engine.RunFrames(3);
  const float half = audiotest::Rms(audio.captured(), 0, 3 * kFrame);
  EXPECT_NEAR(full, 1.0f / std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(20.0f * std::log10(half / full), -6.02f, 0.01f);
}

}  // namespace
