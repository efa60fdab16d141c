// The mixer through its capture backend: levels, group gains from mixer parameters,
// loop and end, pitch by resampling, pause, overlapping one-shots, and the device
// backend's fall-back and threaded path.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/WavDecoder.h"
#include "engine/platform/Log.h"
#include "tests/audio/AudioTestClips.h"
#include "tests/support/TempFolder.h"

using engine::AudioBackendKind;
using engine::AudioEngine;
using engine::AudioSource;

namespace {

// Plays synthetic clips through the mixer and measures what comes out. A test adds an AudioSource
// to a new object, starts it, advances the engine a fixed number of frames and reads levels from
// captured() by sample range. The capture is interleaved stereo at 48 kHz and grows by kFrame
// stereo frames per engine frame until ClearCapture restarts it at index 0. The mixer is built
// from the engine, so the engine is declared first and destroyed last. The two device tests build
// their own pair, since the SDL driver must be chosen beforehand.
struct AudioEngineTest : ::testing::Test {
  engine::Engine engine;
  AudioEngine audio{engine, AudioBackendKind::Capture};

  AudioSource& Source(const std::string& name = "voice") {
    return engine::AddComponentTo<AudioSource>(engine::CreateObject(name));
  }
  // Frames of 1/60 s at 48 kHz.
  static constexpr std::size_t kFrame = 800;
};

TEST_F(AudioEngineTest, CapturesTheClipAtItsLevelAndEndsANonLoopingClip) {
  AudioSource& s = Source();
  s.SetClip(audiotest::Constant("dc", 0.05f, 0.5f));  // 2400 samples = 3 frames
  s.SetVolume(0.5f);
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  engine.RunFrames(2);
  EXPECT_TRUE(s.isPlaying());
  // The clip level 0.5 times the source volume 0.5 gives 0.25; a mono clip reaches the left
  // channel unattenuated.
  EXPECT_NEAR(audiotest::Peak(audio.captured(), 0, 2 * kFrame), 0.25f, 1e-6f);
  // The clip ends with frame 3, so frame 4 must be exact silence.
  engine.RunFrames(2);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audiotest::Peak(audio.captured(), 3 * kFrame, 4 * kFrame), 0.0f);
}

TEST_F(AudioEngineTest, LoopingClipKeepsPlayingUntilStopped) {
  AudioSource& s = Source();
  // 480 samples are fewer than the 800 of a frame, so the loop has to wrap inside a frame; a gap
  // at the seam would pull the RMS below 0.3.
  s.SetClip(audiotest::Constant("dc", 0.01f, 0.3f));
  s.SetLoop(true);
  s.Play();
  engine.RunFrames(10);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(audiotest::Rms(audio.captured(), 0, 10 * kFrame), 0.3f, 1e-4f);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  audio.ClearCapture();
  engine.RunFrames(1);
  EXPECT_EQ(audiotest::Peak(audio.captured(), 0, kFrame), 0.0f);
}

TEST_F(AudioEngineTest, GroupVolumeFollowsTheMixerParameterAndItsParents) {
  auto mixer = std::make_shared<engine::AudioMixer>("mix");
  mixer->AddGroup("Master");
  mixer->AddGroup("SFX", "Master");
  // 20 * log10(0.5) is about -6.02 dB, half amplitude; Master at 0 dB leaves that unchanged.
  mixer->ExposeParameter("SFX", 20.0f * std::log10(0.5f));
  mixer->ExposeParameter("Master", 0.0f);
  audio.BindMixer(mixer);
  AudioSource& s = Source();
  s.SetClip(audiotest::Sine("tone", 1.0f));
  s.SetLoop(true);
  s.SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
  s.Play();
  engine.RunFrames(3);
  // At 480 Hz a cycle is 100 samples and sample 25 hits the full amplitude, so the peak equals the
  // group gain. The first frame is left out of the window.
  const float level = audiotest::Peak(audio.captured(), kFrame, 3 * kFrame);
  EXPECT_NEAR(20.0f * std::log10(level), -6.02f, 0.01f);

  mixer->SetFloat("Master", -80.0f);  // the floor silences the whole tree
  engine.RunFrames(2);                // one frame ramps down
  audio.ClearCapture();
  engine.RunFrames(1);
  EXPECT_EQ(audiotest::Peak(audio.captured(), 0, kFrame), 0.0f);
}

TEST_F(AudioEngineTest, PitchResamplesTheClip) {
  AudioSource& s = Source();
  // 1 s at 24 kHz played into 48 kHz at pitch 2 lasts 0.5 s.
  s.SetClip(audiotest::Constant("half-rate", 1.0f, 0.5f, 24000));
  s.SetPitch(2.0f);
  s.Play();
  // Half a second is 30 frames: the clip is still sounding after 29 and over by 31.
  engine.RunFrames(29);
  EXPECT_TRUE(s.isPlaying());
  engine.RunFrames(2);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioEngineTest, PauseHoldsThePositionAndOneShotsOverlap) {
  AudioSource& s = Source();
  s.SetClip(audiotest::Constant("dc", 0.05f, 0.25f));
  s.Play();
  engine.RunFrames(1);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  // Longer than what is left of the clip, so a pause that let the position run on would end it
  // here.
  engine.RunFrames(10);
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  engine.RunFrames(1);
  EXPECT_TRUE(s.isPlaying());  // 2 of its 3 frames played
  engine.RunFrames(2);
  EXPECT_FALSE(s.isPlaying());

  audio.ClearCapture();
  auto shot = audiotest::Constant("shot", 0.05f, 0.25f);
  // The two shots add up to 0.25 + 0.25 = 0.5, and isPlaying stays false because it reports the
  // source's own clip, not its one-shots.
  s.PlayOneShot(shot);
  s.PlayOneShot(shot);
  EXPECT_EQ(audio.ActiveOneShotCount(), 2);
  EXPECT_FALSE(s.isPlaying());
  engine.RunFrames(1);
  EXPECT_NEAR(audiotest::Peak(audio.captured(), 0, kFrame), 0.5f, 1e-6f);
  engine.RunFrames(3);
  EXPECT_EQ(audio.ActiveOneShotCount(), 0);  // freed once they ended
}

TEST_F(AudioEngineTest, DestroyedSourceFreesItsVoice) {
  AudioSource& s = Source();
  s.SetClip(audiotest::Constant("dc", 1.0f, 0.5f));
  s.SetLoop(true);
  s.Play();
  engine::Destroy(&s.gameObject());
  // The clip loops, so a voice that outlived its object would still sound in the frame measured
  // below.
  engine.RunFrames(2);
  audio.ClearCapture();
  engine.RunFrames(1);
  EXPECT_EQ(audiotest::Peak(audio.captured(), 0, kFrame), 0.0f);
}

TEST_F(AudioEngineTest, CaptureWritesAWavThatReadsBack) {
  AudioSource& s = Source();
  s.SetClip(audiotest::Sine("tone", 0.5f, 480.0f, 0.5f));
  s.Play();
  engine.RunFrames(6);
  TempFolder folder;
  const auto path = folder.path() / "capture.wav";
  ASSERT_TRUE(audio.WriteCapture(path));
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto clip = engine::WavDecoder::Decode(bytes.data(), bytes.size(), "capture");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->frequency, 48000);
  ASSERT_EQ(clip->samples.size(), audio.captured().size());
  // The odd stride lands on both channels in turn; 1/16384 is two steps of a 16-bit sample.
  for (std::size_t i = 0; i < clip->samples.size(); i += 97)
    ASSERT_NEAR(clip->samples[i], audio.captured()[i], 1.0f / 16384) << i;
}

TEST(AudioDeviceTest, MissingOutputFallsBackToTheNullBackend) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Listens before the mixer is built, as the warning comes from its constructor.
  engine::LogCapture log;
  engine::Engine engine;
  AudioEngine audio(engine, AudioBackendKind::Device);
  EXPECT_EQ(audio.backend(), AudioBackendKind::Null);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No audio output"));
  unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioDeviceTest, DeviceThreadPlaysAClipToItsEnd) {
  // SDL's dummy output consumes samples on its own thread like a sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Engine engine(engine::EngineConfig{});
  AudioEngine audio(engine, AudioBackendKind::Device);
  // The driver matters while the mixer is constructed; it is unset here because the skip below
  // returns from the test.
  unsetenv("SDL_AUDIODRIVER");
  if (audio.backend() != AudioBackendKind::Device) GTEST_SKIP() << "SDL has no dummy audio output here";
  AudioSource& s = engine::AddComponentTo<AudioSource>(engine::CreateObject("voice"));
  s.SetClip(audiotest::Constant("dc", 0.05f, 0.1f));
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  // Playback runs on the device thread in real time, so the wait is bounded by the clock rather
  // than a frame count: 3 s for a 0.05 s clip.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (s.isPlaying() && std::chrono::steady_clock::now() < deadline) {
    engine.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
